// Hands each received frame to the handler of its type, positioned just after the header.
#pragma once

#include "net/dispatch/HandlerTable.h"

namespace spire {

// The host's tables, one to each connection. Registering a type twice throws.
class PacketHandlerManager {
public:
    void Register(int32_t msg, PacketHandler handler) { m_Handlers.Add(msg, std::move(handler)); }
    void RegisterFight(int32_t msg, PacketHandler handler) { m_FightHandlers.Add(msg, std::move(handler)); }
    void Unregister(int32_t msg) { m_Handlers.Remove(msg); }
    void UnregisterFight(int32_t msg) { m_FightHandlers.Remove(msg); }

    void ProcessPacket(WfPacket& packet);
    void ProcessFightPacket(WfPacket& packet);

    // Where frames of the main connection go that have no handler here.
    std::function<void(int32_t msgType, int16_t msgLength, WfPacket&)> PacketHandlerMgrHF_ProcessPacket;

private:
    HandlerTable m_Handlers;
    HandlerTable m_FightHandlers;
};

// The game-logic layer's table. Registering a type again replaces its handler.
class PacketHandlerManagerHF {
public:
    static void Register(int32_t msg, PacketHandler handler);
    static void Unregister(int32_t msg);
    static void ProcessPacket(int32_t msgType, int16_t msgLength, WfPacket& packet);
};

} // namespace spire
