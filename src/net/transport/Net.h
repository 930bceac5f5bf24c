// One connection to a game server. Until it is asked to connect it has no socket and no thread.
#pragma once

#include "engine/io/Network.h"
#include "net/transport/ClientSocket.h"

namespace spire {

using PacketHandler = std::function<void(WfPacket&)>;

// Used from the main thread. The stream's thread reaches it only through the atomics and the queue.
class Net {
public:
    enum EConnectState { PostConnecting = 0, Connected = 2, Disconnected = 99 };

    static constexpr int32_t HeartMsgTypeCS = 1;
    static constexpr int32_t HeartMsgTypeSC = 2;

    ~Net() { HaltStream(); }

    // `handler` hears each received frame from `Update`, and must not keep it.
    void Init(PacketHandler handler) { m_ReceivedCall = std::move(handler); }

    // Drops any earlier connection or attempt. Without a host or with port 0 it goes no further than
    // `PostConnecting`; any other port out of range throws a `Failure`.
    void Connect(const std::optional<std::string>& ip, int port);
    void Shutdown();
    void Destroy();
    void Update();

    // Gives the frame back to its pool, also when there is no open socket to send it on.
    void SendPacket(WfPacket& msg);

    // A socket that the peer has closed leaves the state `Connected` and makes this false.
    bool IsNetRun() const { return m_ConnectState == Connected && m_Socket->IsOpen(); }
    int GetConnectState() const { return m_ConnectState; }
    bool isConnectState(int id) const { return m_ConnectState == id; }
    const std::string& GetServerIP() const { return m_strServerIP; }
    int GetServerPort() const { return m_nServerPort; }
    bool GetEnableDebug() const { return m_bEnableDebug; }
    void SetEnableDebug(bool debug) { m_bEnableDebug = debug; }

    // Whether each has happened since it was last asked.
    bool PopHeart() { return m_ReceHeart.exchange(false); }
    bool PopStateChanged() { return m_bNetStateChanged.exchange(false); }

private:
    void SetState(EConnectState state);
    void HaltStream();
    void OnConnect(TcpSocket& stream, const Status& status);
    void OnFrame(int32_t msgType, std::shared_ptr<BufferData> frame);

    std::string m_strServerIP;
    int m_nServerPort = 0;
    // As it was at the last `Connect`, for the log.
    NetworkReachability m_CurNetwork = NetworkReachability::None;
    bool m_bEnableDebug = false;
    PacketHandler m_ReceivedCall;

    std::unique_ptr<TcpSocket> m_Stream;
    // Made by the stream's thread and published by the state: it exists exactly while that is `Connected`.
    std::unique_ptr<ClientSocket> m_Socket;
    std::atomic<EConnectState> m_ConnectState = Disconnected;
    std::atomic<bool> m_bNetStateChanged = false;
    std::atomic<bool> m_ReceHeart = false;
    ConcurrentQueue<BufferData> m_RecvQueue;
};

} // namespace spire
