// Owns the socket stack: the byte pool, the main and the battle connection, and the dispatcher. Main thread only.
#pragma once

#include "net/dispatch/PacketHandlerManager.h"

namespace spire {

// An operation on a connection that does not exist does nothing, and a question about it gives false or empty.
class NetworkManager {
public:
    static inline bool m_bUseBytePool = true;

    static void Init();
    static void StartNetwork();
    static void StartFightNetwork();
    // Reports changes of state and hands on the frames received.
    static void Update();
    // Drops both connections. The byte pool and the dispatcher stay.
    static void Destroy();

    // Each wires a connection to the dispatcher.
    static void InitTcpNet();
    static void InitTcpFightNet();
    static void ConnectTcpNet(const std::optional<std::string>& ip, int port);
    static void ConnectTcpFightNet(const std::optional<std::string>& ip, int port);
    static void Shutdown();
    static void ShutdownFight();

    static std::shared_ptr<WfPacket> CreatePacket() { return WfPacket::CreateClass(); }
    // A frame goes back to its pool; a body stays with the caller.
    static void SendPacket(WfPacket& pak);
    static void SendFightPacket(WfPacket& pak);
    static void SendPacket(ISerializePacket& msg, int32_t msgType);
    static void SendFightPacket(ISerializePacket& msg, int32_t msgType);
    // Straight to this process's own handlers, with 0 in the length field.
    static void SendPacketToMe(ISerializePacket& msg, int32_t msgType);

    static bool IsNetRun();
    static bool IsFightNetRun();
    static bool IsConnectState(int state);
    static bool IsConnectFightState(int state);
    static std::string GetServerIP();
    static int GetServerPort();
    static bool GetEnableDebug();
    static void SetEnableDebug(bool debug);
    static bool PopHeart();

    // One that keeps nothing until `Init`.
    static const std::shared_ptr<BytePool>& GetBytePool();
    // Null until `Init`.
    static PacketHandlerManager* GetPacketHandlerManager();

    // Several changes between two calls are reported once, with the state as it is now.
    static void TestNetStateChange();
    static void TestFightNetStateChange();
};

// The game-logic layer's senders.
class NetworkManagerHF {
public:
    static void SendPacket(ISerializePacketHF& req, int32_t msgType) { NetworkManager::SendPacket(req, msgType); }
    static void SendFightPacket(ISerializePacketHF& req, int32_t msgType) {
        NetworkManager::SendFightPacket(req, msgType);
    }
    // A frame without a body.
    static void SendPacket(int32_t msgType);
    // Straight to the game-logic layer's own handlers.
    static void SendPacketToMe(ISerializePacketHF& msg, int32_t msgType);
};

} // namespace spire
