/*
 * Runs one connection across two threads. The stream's thread completes the connect, creates the
 * socket and queues the frames it receives; `Update` on the main thread empties that queue into
 * the handler. Server heartbeats only set a flag and never reach the handler. `Connect` begins
 * with `Shutdown`, so one object can be connected again and again.
 */
#include "net/transport/Net.h"

#include "engine/core/Log.h"

namespace spire {

void Net::Connect(const std::optional<std::string>& ip, int port) {
    m_strServerIP = ip.value_or("");
    m_nServerPort = port;
    Shutdown();
    SetState(PostConnecting);
    m_CurNetwork = Network::Reachability();
    Log::Info("Connect:{0}:{1} internettype:{2}", m_strServerIP, port, EnumName(m_CurNetwork));
    if (!ip || port == 0)
        return;
    if (!std::in_range<uint16_t>(port))
        throw Failure("{0} is not a port", port);

    Log::Info("socket begin connect");
    m_Stream = std::make_unique<TcpSocket>();
    // The stream is captured by reference so that the callback need not read `m_Stream`, which
    // belongs to the main thread.
    m_Stream->Connect(*ip, static_cast<uint16_t>(port),
                      [this, &stream = *m_Stream](const Status& status) { OnConnect(stream, status); });
}

void Net::OnConnect(TcpSocket& stream, const Status& status) {
    if (!status) {
        Log::Error("socket connect failed: {0}", status.Error());
        return SetState(Disconnected);
    }
    Log::Info("socket connect ok, socket start");
    m_Socket = std::make_unique<ClientSocket>(stream);
    m_Socket->SetPacketCall(std::bind_front(&Net::OnFrame, this));
    m_Socket->Start();
    // Last, because `IsNetRun` uses `m_Socket` without a null check as soon as it sees
    // `Connected`.
    SetState(Connected);
}

void Net::OnFrame(int32_t msgType, std::shared_ptr<BufferData> frame) {
    if (msgType == HeartMsgTypeSC) {
        m_ReceHeart = true;
        frame->DestroyClass();
    } else {
        m_RecvQueue.Push(std::move(frame));
    }
}

void Net::Shutdown() {
    // First, so that a connect that is just completing cannot bring the connection back.
    HaltStream();
    if (m_Socket) {
        m_Socket->CloseSocket();
        Log::Warning("socket底层关闭");
    }
    // The socket works on the stream, so it goes first.
    m_Socket.reset();
    m_Stream.reset();
    SetState(Disconnected);
}

void Net::Destroy() {
    Shutdown();
    Log::Info("network is destroy, ip:{0} port:{1}", m_strServerIP, m_nServerPort);
}

void Net::Update() {
    // Runs until the queue is empty, so frames that arrive meanwhile are handled in the same call.
    // Without a handler they are taken out and dropped.
    while (const auto frame = m_RecvQueue.Pop()) {
        // A copy, because a handler may install another.
        if (const PacketHandler receive = m_ReceivedCall) {
            const auto packet = WfPacket::CreateClass();
            packet->CreateReadData(frame->length, frame->buffer);
            receive(*packet);
            packet->DestroyClass();
        }
        frame->DestroyClass();
    }
}

void Net::SendPacket(WfPacket& msg) {
    if (IsNetRun())
        m_Socket->SendRequest(msg);
    else
        msg.DestroyClass();
}

void Net::SetState(EConnectState state) {
    m_ConnectState = state;
    // Set after the state, so whoever sees the flag also finds the new state.
    m_bNetStateChanged = true;
}

void Net::HaltStream() {
    if (m_Stream)
        m_Stream->Halt();
}

} // namespace spire
