/*
 * Sends datagrams, each in one synchronous call, to a target fixed at construction. The io_context
 * is there because an asio socket needs one, and is never run. The constructor throws unless the
 * target parses and the socket opens.
 */
#include "engine/io/UdpSocket.h"

#include <asio/ip/udp.hpp>

namespace spire {

using asio::ip::udp;

struct UdpSocket::State {
    asio::io_context context;
    udp::socket socket{context};
    udp::endpoint target;
};

UdpSocket::UdpSocket(const std::string& address, int port) : m_State(std::make_unique<State>()) {
    std::error_code error;
    m_State->target = {asio::ip::make_address(address, error), static_cast<uint16_t>(port)};
    // The cast to 16 bits wraps, so comparing with the original finds bad ports: 65537 became 1.
    if (error || m_State->target.port() != port)
        throw Failure("{0}:{1} is not an IP address and port", address, port);
    if (m_State->socket.open(udp::v4(), error))
        throw Failure("cannot open a datagram socket: {0}", error.message());
}

// Defined here because unique_ptr needs the complete State to delete it.
UdpSocket::~UdpSocket() = default;

std::string UdpSocket::Address() const {
    return m_State->target.address().to_string();
}

int UdpSocket::Port() const {
    return m_State->target.port();
}

Status UdpSocket::Send(std::span<const uint8_t> datagram) {
    std::error_code error;
    m_State->socket.send_to(asio::buffer(datagram.data(), datagram.size()), m_State->target, 0, error);
    return error ? Failure(error.message()) : Status();
}

} // namespace spire
