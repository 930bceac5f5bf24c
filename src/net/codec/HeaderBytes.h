// Room for one frame header.
#pragma once

#include "net/codec/WfPacket.h"

#include <array>

namespace spire {

struct HeaderBytes : Pooled<HeaderBytes> {
    std::array<uint8_t, WfPacket::GetHeaderLength()> Bytes{};
};

} // namespace spire
