// The client's end of a framed connection.
#pragma once

#include "net/messages/ISerializePacket.h"
#include "net/transport/NormalSocket.h"

namespace spire {

class ClientSocket : public NormalSocket {
public:
    // Runs on the stream's thread and takes over the buffer.
    using PacketCall = std::function<void(int32_t msgType, std::shared_ptr<BufferData>)>;

    using NormalSocket::NormalSocket;

    // Before `Start`.
    void SetPacketCall(PacketCall handler) { m_OnPacketCall = std::move(handler); }
    void Start() override { AsyncHandshake(); }

    // Main thread only. The body stays with the caller.
    void SendRequest(ISerializePacket& msg, int32_t msgType, int16_t serverFlag = 0);
    // Fills in the length, sends the frame and gives it back to its pool.
    void SendRequest(WfPacket& pak);
    void AsyncWriteWfPacket(const WfPacket& packet);

protected:
    void OnReadHandler(std::shared_ptr<BufferData> data) override;

private:
    PacketCall m_OnPacketCall;
};

} // namespace spire
