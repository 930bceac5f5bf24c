// The bodies of the login protocol. Each travels under the `emPacket_Login` type of the matching name.
#pragma once

#include "net/messages/ISerializePacket.h"

namespace spire {

// The width of each member is its width on the wire: making `m_short` 32 bits would shift every
// field after it for a peer that still reads 16.
struct Request_Login : PacketBody<Request_Login> {
    // These initial values count only for an object made outside the pool; `CreateClass` runs
    // `New`, which sets each listed field to its type's zero or empty value.
    int32_t m_type = 0;
    std::string m_account;
    std::string m_pwd;
    std::string m_equipment;
    std::string m_machine;
    int16_t m_short = 0;
    uint16_t m_ushort = 0;
    int32_t m_int = 0;
    uint32_t m_uint = 0;
    int64_t m_long = 0;
    uint64_t m_ulong = 0;
    double m_double = 0;
    float m_float = 0;
    std::string m_string;

    // The tie holds references, so the one list serves for resetting, writing and reading. A
    // member left out would not be sent, and would keep its old value when the pool lends the
    // object again.
    auto Fields() {
        return std::tie(m_type, m_account, m_pwd, m_equipment, m_machine, m_short, m_ushort, m_int, m_uint, m_long,
                        m_ulong, m_double, m_float, m_string);
    }
};

struct Response_LoginRst : PacketBody<Response_LoginRst> {
    int32_t m_rst = 0;
    std::string m_Token;
    std::string m_serverlist;
    int64_t m_PlayerId = 0;

    auto Fields() { return std::tie(m_rst, m_Token, m_serverlist, m_PlayerId); }
};

struct Request_Register : PacketBody<Request_Register> {
    std::string m_account;
    std::string m_pwd;

    auto Fields() { return std::tie(m_account, m_pwd); }
};

// Has the same fields in the same order as `Request_ReConnect`; only the message type, 1005
// against 1007, tells the two apart.
struct Request_LoginGateWay : PacketBody<Request_LoginGateWay> {
    std::string m_Token;
    int64_t m_PlayerId = 0;

    auto Fields() { return std::tie(m_Token, m_PlayerId); }
};

struct Request_ReConnect : PacketBody<Request_ReConnect> {
    std::string m_Token;
    int64_t m_PlayerId = 0;

    auto Fields() { return std::tie(m_Token, m_PlayerId); }
};

// The id comes last here but first in `Request_LoginFight`. Nothing in the bytes names a field, so
// the order must match the peer's.
struct Request_Logout : PacketBody<Request_Logout> {
    std::string m_account;
    std::string m_pwd;
    int64_t m_playerid = 0;

    auto Fields() { return std::tie(m_account, m_pwd, m_playerid); }
};

struct Request_LoginFight : PacketBody<Request_LoginFight> {
    int64_t m_PlayerId = 0;
    int64_t m_BattleId = 0;

    auto Fields() { return std::tie(m_PlayerId, m_BattleId); }
};

struct Response_LoginFightResult : PacketBody<Response_LoginFightResult> {
    int32_t m_Rst = 0;
    uint32_t m_Conv = 0;
    std::string m_NewIp;
    // Wider than a port needs. `Net::Connect` takes an `int` too and throws a `Failure` for one
    // outside 0 to 65535.
    int32_t m_NewPort = 0;

    auto Fields() { return std::tie(m_Rst, m_Conv, m_NewIp, m_NewPort); }
};

struct Request_HeartEnable : PacketBody<Request_HeartEnable> {
    int32_t m_Enable = 0;

    auto Fields() { return std::tie(m_Enable); }
};

struct Response_HeartEnable : PacketBody<Response_HeartEnable> {
    int32_t m_Enable = 0;

    auto Fields() { return std::tie(m_Enable); }
};

struct Response_PlayerInfo : PacketBody<Response_PlayerInfo> {
    int64_t m_playerid = 0;
    std::string m_nickname;
    int64_t m_money = 0;
    int32_t m_Stage = 0;

    auto Fields() { return std::tie(m_playerid, m_nickname, m_money, m_Stage); }
};

// An answer that is only a result code.
template <class Body>
struct ResultBody : PacketBody<Body> {
    int32_t m_rst = 0;

    // `PacketBody` casts itself to `Body` and finds this list there by inheritance, so the derived
    // structs need no members.
    auto Fields() { return std::tie(m_rst); }
};

// Separate types rather than aliases, because the pool belongs to the class: each of these has its
// own.
struct Response_RegisterRst : ResultBody<Response_RegisterRst> {};
struct Response_LoginGateWayRst : ResultBody<Response_LoginGateWayRst> {};
struct Response_LogoutRst : ResultBody<Response_LogoutRst> {};
struct Response_ReConnect : ResultBody<Response_ReConnect> {};
struct Response_KickOut : ResultBody<Response_KickOut> {};

} // namespace spire
