// Sends single datagrams and tells the log how each went.
#pragma once

#include "engine/io/UdpSocket.h"

namespace spire {

class UdpSender {
public:
    // Throws a `Failure` when `ip` is not an IP address.
    UdpSender(const std::string& ip, int port) : m_Socket(ip, port) {}

    void SendByte(std::span<const uint8_t> sendBuffer);

    // Set by a failed send until that failure has been reported.
    bool exception_thrown = false;

private:
    UdpSocket m_Socket;
};

} // namespace spire
