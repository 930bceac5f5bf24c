// Records that travel inside messages and have no type of their own.
#pragma once

#include "net/messages/ISerializePacket.h"

namespace spire {

// Starts with the name, whereas `t_PlayerInfoData` starts with the id, so neither can be read as
// the other.
struct Packet_BattlePlayer : PacketBody<Packet_BattlePlayer> {
    std::string m_Name;
    int64_t m_ID = 0;
    int32_t m_Group = 0;

    auto Fields() { return std::tie(m_Name, m_ID, m_Group); }
};

struct t_PlayerInfoData : PacketBody<t_PlayerInfoData> {
    int64_t m_playerid = 0;
    std::string m_name;
    int64_t m_score = 0;
    int32_t m_cfgId = 0;
    int32_t m_entityType = 0;

    auto Fields() { return std::tie(m_playerid, m_name, m_score, m_cfgId, m_entityType); }
};

// Both fields are 32-bit integers, so swapping them would still read without an error, but with
// the values exchanged.
struct t_SceneInfoData : PacketBody<t_SceneInfoData> {
    int32_t m_SceneId = 0;
    int32_t m_CfgId = 0;

    auto Fields() { return std::tie(m_SceneId, m_CfgId); }
};

// The axes are integers; a fractional coordinate cannot travel here as it is.
struct t_Vector3 : PacketBody<t_Vector3> {
    int32_t m_x = 0;
    int32_t m_y = 0;
    int32_t m_z = 0;

    auto Fields() { return std::tie(m_x, m_y, m_z); }
};

} // namespace spire
