// A game server's byte stream, cut into frames by a real connection over loopback, and each frame read as every body
// of the login protocol.
#include "net/messages/LoginMessages.h"
#include "net/messages/PayloadRecords.h"
#include "net/transport/Net.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace spire;

// The server's end: one listening socket for the whole run.
struct Listener {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    uint16_t port = 0;

    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket, 16) != 0)
            std::abort();
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
};

template <class Body>
void ReadAs(const WfPacket& frame) {
    const auto packet = WfPacket::CreateClass();
    const auto bytes = frame.GetReadBytes();
    packet->CreateReadData(static_cast<int>(frame.GetFrame().size()), bytes);
    int32_t type = 0;
    int16_t length = 0;
    packet->ReadHeader(type, length);
    const auto body = Body::CreateClass();
    try {
        body->DeSerialize(*packet);
    } catch (const Failure&) {
        // A body longer than its frame.
    }
    body->DestroyClass();
    packet->DestroyClass();
}

void ReadBodies(WfPacket& frame) {
    ReadAs<Request_Login>(frame);
    ReadAs<Response_LoginRst>(frame);
    ReadAs<Response_LoginFightResult>(frame);
    ReadAs<Response_PlayerInfo>(frame);
    ReadAs<t_PlayerInfoData>(frame);
    ReadAs<t_SceneInfoData>(frame);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Listener listener;
    Net net;
    net.Init(ReadBodies);
    net.Connect("127.0.0.1", listener.port);
    int peer = -1;
    // The fuzzer's own clock interrupts waits.
    while ((peer = accept(listener.socket, nullptr, nullptr)) < 0)
        if (errno != EINTR)
            std::abort();
    // Sent whole and then closed, so that the connection ends once the stream has been read.
    for (size_t sent = 0; sent < size;) {
        const ssize_t count = send(peer, data + sent, size - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += static_cast<size_t>(count);
    }
    close(peer);
    while (net.GetConnectState() != Net::Disconnected && (net.GetConnectState() != Net::Connected || net.IsNetRun())) {
        net.Update();
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    net.Update();
    net.Shutdown();
    return 0;
}
