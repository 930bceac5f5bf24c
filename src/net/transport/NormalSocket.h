// Cuts the byte stream of a connected socket into frames.
#pragma once

#include "engine/io/TcpSocket.h"
#include "net/pools/BufferData.h"

#include <atomic>

namespace spire {

// Reading and the `On` hooks run on the stream's thread, so the stream must be halted before this is destroyed.
class NormalSocket {
public:
    explicit NormalSocket(TcpSocket& stream) : m_Stream(stream) {}
    virtual ~NormalSocket() = default;

    virtual void Start() = 0;
    virtual bool Update() { return IsOpen(); }

    bool IsOpen() const { return !m_Closed; }
    bool Connected() const { return IsOpen(); }
    const std::string& GetRemoteIpAddress() const { return m_Stream.RemoteAddress(); }
    uint16_t GetRemotePort() const { return m_Stream.RemotePort(); }

    // Starts the read loop.
    void AsyncHandshake();
    // The bytes are copied. A write that fails closes the socket.
    void AsyncWrite(std::span<const uint8_t> data);
    // From any thread; only the first call acts.
    void CloseSocket(int error = 0);

protected:
    virtual void OnReadHandler(std::shared_ptr<BufferData> data) = 0;
    virtual void OnClose(int /*error*/) {}

private:
    void StartAsyncReadHeader();
    void AsyncReadHeader();
    void AsyncReadBody();
    void ReadHandlerHeader();
    void ReadHandlerBody();

    // Asks for exactly what is missing up to `end`, so that no read spans two frames.
    void ReadUpTo(int end, void (NormalSocket::*handler)());
    bool ExpectOpen() const;
    void Fail(std::string_view reason);

    TcpSocket& m_Stream;
    std::atomic<bool> m_Closed = false;
    std::shared_ptr<BufferData> m_Incoming;
};

} // namespace spire
