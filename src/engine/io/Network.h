// Whether, and how, this machine is connected.
#pragma once

#include "engine/core/Enum.h"

namespace spire {

enum class NetworkReachability { None, Mobile, LocalNetwork };

constexpr auto EnumNames(NetworkReachability) {
    return std::array{"none", "mobile", "local network"};
}

namespace Network {

// Judged from the network interfaces alone: nothing is sent.
NetworkReachability Reachability();

} // namespace Network
} // namespace spire
