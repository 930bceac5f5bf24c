// The other end of a connection, made of bare system calls and plain bytes so that it shares nothing with our codec.
#pragma once

#include "engine/core/Strings.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <span>

namespace spire {

using Bytes = std::vector<uint8_t>;

// "00 08 03E9"; blanks are for the reader.
inline Bytes Hex(std::string_view text) {
    const std::string digits = ReplaceAll(text, " ", "");
    Bytes bytes;
    for (size_t at = 0; at < digits.size(); at += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    return bytes;
}

inline Bytes Copy(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

class PlainPeer {
public:
    explicit PlainPeer(int kind = SOCK_STREAM) : m_Bound(socket(AF_INET, kind, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Bound, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_Bound, reinterpret_cast<sockaddr*>(&address), &size);
        m_Port = ntohs(address.sin_port);
        const timeval patience{.tv_sec = 60};
        setsockopt(m_Bound, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (kind == SOCK_STREAM)
            listen(m_Bound, SOMAXCONN);
        else
            m_Link = dup(m_Bound);
    }
    PlainPeer(const PlainPeer&) = delete;
    ~PlainPeer() {
        HangUp();
        close(m_Bound);
    }

    int Port() const { return m_Port; }

    void Accept() {
        HangUp();
        m_Link = accept(m_Bound, nullptr, nullptr);
        const int yes = 1;
        EXPECT_EQ(setsockopt(m_Link, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes), 0);
    }

    bool Send(const Bytes& bytes) const {
        return send(m_Link, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    // One datagram, or `count` bytes of the stream; fewer when it ends first.
    Bytes Receive(size_t count) const {
        Bytes bytes(count);
        bytes.resize(std::max<ssize_t>(0, recv(m_Link, bytes.data(), count, MSG_WAITALL)));
        return bytes;
    }

    void HangUp() {
        if (m_Link >= 0)
            close(m_Link);
        m_Link = -1;
    }

private:
    int m_Bound;
    int m_Link = -1;
    int m_Port = 0;
};

} // namespace spire
