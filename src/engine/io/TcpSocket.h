// An IPv4 stream socket with a thread of its own, on which all its completions run.
#pragma once

#include "engine/core/Result.h"

#include <functional>
#include <memory>
#include <span>
#include <thread>

namespace spire {

class TcpSocket {
public:
    using Completion = std::function<void(const Status&)>;
    // With the number of bytes read; 0 when the peer has closed.
    using ReadCompletion = std::function<void(const Result<size_t>&)>;

    TcpSocket();
    ~TcpSocket();

    // `host` is a name or an address. A failure also closes the socket.
    void Connect(std::string host, uint16_t port, Completion done);
    // Valid once connected.
    const std::string& RemoteAddress() const;
    uint16_t RemotePort() const;

    // These three may be called from any thread. `into` must last until the completion, or until `Halt`.
    void ReadSome(std::span<uint8_t> into, ReadCompletion done);
    // The bytes are copied, and leave whole and after those of earlier writes.
    void Write(std::span<const uint8_t> bytes, Completion done);
    // What is pending completes with a failure, and the thread ends.
    void Close();

    // Returns once no completion is running and none ever will. It never waits for the network, so writes that the
    // system has no room for are lost. Not for use inside a completion.
    void Halt();

private:
    struct State;

    std::shared_ptr<State> m_State;
    std::thread m_Thread;
};

} // namespace spire
