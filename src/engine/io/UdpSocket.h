// An IPv4 socket that sends datagrams to one place.
#pragma once

#include "engine/core/Result.h"

#include <memory>
#include <span>

namespace spire {

class UdpSocket {
public:
    // Throws a `Failure` when `address` is not an IP address or `port` is out of range.
    UdpSocket(const std::string& address, int port);
    ~UdpSocket();

    std::string Address() const;
    int Port() const;

    Status Send(std::span<const uint8_t> datagram);

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace spire
