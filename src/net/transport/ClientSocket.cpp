/*
 * Sends frames and hands received ones to the packet callback. Sending does nothing on a closed
 * socket, yet the frame still returns to its pool.
 */
#include "net/transport/ClientSocket.h"

#include "engine/core/Log.h"

namespace spire {

void ClientSocket::SendRequest(ISerializePacket& msg, int32_t msgType, int16_t) {
    if (const auto frame = msg.ToFrame(msgType))
        SendRequest(*frame);
}

void ClientSocket::SendRequest(WfPacket& pak) {
    pak.SetHeadLength();
    AsyncWriteWfPacket(pak);
    pak.DestroyClass();
}

void ClientSocket::AsyncWriteWfPacket(const WfPacket& packet) {
    if (IsOpen())
        AsyncWrite(packet.GetFrame());
}

void ClientSocket::OnReadHandler(std::shared_ptr<BufferData> data) {
    if (!IsOpen()) {
        Log::Error("OnReadHandler error");
        data->DestroyClass();
    } else if (m_OnPacketCall) {
        // Read first, because the arguments of a call have no fixed order and the move could empty
        // `data` before its type was read.
        const int32_t type = data->type;
        m_OnPacketCall(type, std::move(data));
    }
}

} // namespace spire
