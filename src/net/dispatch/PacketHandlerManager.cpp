/*
 * Reads a frame's header, then looks its type up in a handler table. In the main table a type
 * without a handler goes on to `PacketHandlerMgrHF_ProcessPacket`, if that is set; the fight table
 * has no such second step. The game-logic table is one static for the process, apart from those of
 * the manager objects.
 */
#include "net/dispatch/PacketHandlerManager.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "net/NetworkManager.h"

namespace spire {
namespace {

HandlerTable s_LogicHandlers;

const ResetAfterRun s_Reset([] { s_LogicHandlers = {}; });

} // namespace

void PacketHandlerManager::ProcessPacket(WfPacket& packet) {
    int32_t type = 0;
    int16_t length = 0;
    packet.ReadHeader(type, length);
    if (NetworkManager::GetEnableDebug())
        Log::Info("收到:{0}", type);
    // `Dispatch` is false before any handler has run, so the fallback still finds the body unread.
    if (!m_Handlers.Dispatch(type, packet) && PacketHandlerMgrHF_ProcessPacket)
        PacketHandlerMgrHF_ProcessPacket(type, length, packet);
}

void PacketHandlerManager::ProcessFightPacket(WfPacket& packet) {
    int32_t type = 0;
    int16_t length = 0;
    packet.ReadHeader(type, length);
    m_FightHandlers.Dispatch(type, packet);
}

void PacketHandlerManagerHF::Register(int32_t msg, PacketHandler handler) {
    s_LogicHandlers.Replace(msg, std::move(handler));
}

void PacketHandlerManagerHF::Unregister(int32_t msg) {
    s_LogicHandlers.Remove(msg);
}

void PacketHandlerManagerHF::ProcessPacket(int32_t msgType, int16_t, WfPacket& packet) {
    if (!s_LogicHandlers.Dispatch(msgType, packet))
        Log::Error("消息没有找到Handle来处理:{0},忘记注册消息类或者函数？", msgType);
}

} // namespace spire
