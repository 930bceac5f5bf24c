/*
 * Cuts the byte stream into frames, one at a time. A header is read first, its length is checked,
 * and then the body is read into the same buffer until the length is reached. The full buffer goes
 * to `OnReadHandler` and a fresh one is taken for the next header. A read error, a bad length or a
 * failed write closes the socket, which ends the loop.
 */
#include "net/transport/NormalSocket.h"

#include "engine/core/Log.h"
#include "net/codec/WfPacket.h"

namespace spire {

void NormalSocket::AsyncHandshake() {
    StartAsyncReadHeader();
}

void NormalSocket::StartAsyncReadHeader() {
    m_Incoming = BufferData::CreateClass();
    // The pool resets nothing in a `BufferData`, so what the previous frame left must be cleared
    // here.
    m_Incoming->offset = 0;
    m_Incoming->length = 0;
    m_Incoming->type = 0;
    m_Incoming->buffer.fill(0);
    AsyncReadHeader();
}

void NormalSocket::AsyncReadHeader() {
    ReadUpTo(WfPacket::GetHeaderLength(), &NormalSocket::ReadHandlerHeader);
}

void NormalSocket::ReadHandlerHeader() {
    BufferData& frame = *m_Incoming;
    // A read may bring fewer bytes than asked for; the next one asks for the rest.
    if (frame.offset < WfPacket::GetHeaderLength())
        return AsyncReadHeader();

    WfPacket::ParseHeader(frame.buffer, frame.type, frame.length);
    if (frame.length > BufferData::kCapacity)
        Log::Error("字节太长，无法存储");
    // The length counts the header too, so less than a header is impossible, and a negative one is
    // caught here as well.
    if (frame.length > BufferData::kCapacity || frame.length < WfPacket::GetHeaderLength())
        return Fail(Format("a frame of type {0} claims a length of {1}", frame.type, frame.length));
    // Not straight to `AsyncReadBody`: a header-only frame is complete already, and asking for
    // zero bytes could look like the end of the stream.
    ReadHandlerBody();
}

void NormalSocket::AsyncReadBody() {
    ReadUpTo(m_Incoming->length, &NormalSocket::ReadHandlerBody);
}

void NormalSocket::ReadHandlerBody() {
    if (m_Incoming->offset < m_Incoming->length)
        return AsyncReadBody();
    OnReadHandler(std::move(m_Incoming));
    StartAsyncReadHeader();
}

void NormalSocket::ReadUpTo(int end, void (NormalSocket::*handler)()) {
    if (!ExpectOpen())
        return;
    // Just the gap up to `end`, so no byte of the next frame is taken: with 60 of 100 bytes
    // received it covers the last 40.
    const auto missing = std::span(m_Incoming->buffer).first(end).subspan(m_Incoming->offset);
    m_Stream.ReadSome(missing, [this, handler](const Result<size_t>& count) {
        // A read that ends after the socket was closed is dropped without an error line.
        if (!IsOpen())
            return;
        if (!count)
            return Fail(count.Error());
        if (*count == 0)
            return Fail("收到字节长度0");
        m_Incoming->offset += static_cast<int16_t>(*count);
        (this->*handler)();
    });
}

void NormalSocket::AsyncWrite(std::span<const uint8_t> data) {
    if (!ExpectOpen())
        return;
    m_Stream.Write(data, [this](const Status& written) {
        if (!written && IsOpen())
            Fail("a write failed: " + written.Error());
    });
}

void NormalSocket::CloseSocket(int error) {
    // The exchange lets only the first caller through, so `OnClose` runs once even when two
    // threads close together.
    if (m_Closed.exchange(true))
        return;
    Log::Info(">>>关闭了一个连接：{0}", GetRemoteIpAddress());
    m_Stream.Close();
    OnClose(error);
}

bool NormalSocket::ExpectOpen() const {
    const bool open = IsOpen();
    if (!open)
        Log::Error("网络已断开");
    return open;
}

void NormalSocket::Fail(std::string_view reason) {
    Log::Error(reason);
    CloseSocket();
}

} // namespace spire
