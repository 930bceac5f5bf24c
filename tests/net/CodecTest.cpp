/*
 * Pins down the byte layout of packets and messages by comparing them with frames written out in
 * hex. A frame has a head of eight bytes, with the length in two, the type in four and two more,
 * followed by the body in big-endian order. WfPacket is tested first, for its values, its bounds
 * when reading and its limit when sending. The messages then go through one shared check that
 * reads, writes back and recycles each of them.
 */
#include "engine/core/Result.h"
#include "net/PlainPeer.h"
#include "net/messages/LoginMessages.h"
#include "net/messages/PayloadRecords.h"

namespace spire {
namespace {

TEST(WfPacket, WritesAndReadsEveryKindBigEndian) {
    WfPacket packet;
    packet.InitWrite(1001);
    // The fold writes the values from left to right. Both texts arrive as const char*, which C++
    // converts to bool more readily than to std::string, so the expected bytes also show that text
    // is written as text.
    std::apply([&](auto... values) { (packet.Write(values), ...); },
               std::tuple(true, int8_t{-3}, int16_t{-2}, uint16_t{65535}, 0x01020304, int64_t{-2}, 1.f, 1.0, "é", ""));
    packet.Swap();
    packet.SetHeadLength();
    // The length counts the head too: 8 for the head, 30 for the numbers, 6 for the two-byte
    // letter with its length and 4 for the empty text make 48, or 0x30.
    EXPECT_EQ(Copy(packet.GetFrame()), Hex("0030 000003E9 0000  01 FD FFFE FFFF 01020304 FFFFFFFFFFFFFFFE 3F800000"
                                           "3FF0000000000000 00000002 C3A9 00000000"));

    int32_t type = 0;
    int16_t length = 0;
    packet.ReadHeader(type, length);
    // Byte 8 is the first of the body, the bool. It must read as true for 2 as well as for 1.
    packet.GetFrame()[8] = 2;
    EXPECT_EQ(std::pair(type, length), std::pair(1001, int16_t{0x30}));
    // The braces matter: they make the reads run from left to right, which parentheses would not
    // promise.
    EXPECT_EQ((std::tuple{packet.ReadBool(), packet.ReadSByte(), packet.ReadShort(), packet.ReadUShort(),
                          packet.ReadInt(), packet.ReadInt64(), packet.ReadFloat(), packet.ReadDouble(),
                          packet.ReadString(), packet.ReadString()}),
              std::tuple(true, -3, -2, 65535, 0x01020304, -2, 1.f, 1.0, "é", ""));
    // Seven bytes are one short of a head: the parse is refused and type keeps its old value.
    EXPECT_FALSE(WfPacket::ParseHeader(Hex("0008 00000001 00"), type, length));
    EXPECT_EQ(type, 1001);
}

TEST(WfPacket, NeverReadsPastTheFrameThoughTheBufferGoesOn) {
    // In turn: no length at all, a length cut short, one letter where two are promised, a negative
    // length and the largest one.
    for (const char* body : {"", "000000", "00000002 61", "FFFFFFFF", "7FFFFFFF"}) {
        Bytes buffer = Hex(body);
        const int length = static_cast<int>(buffer.size());
        // The length is taken before the buffer grows. Without the bound, the three zero bytes
        // would find a fourth behind them and read as an empty text.
        buffer.resize(64);
        WfPacket packet;
        packet.CreateReadData(length, buffer);
        EXPECT_THROW(packet.ReadString(), Failure) << body;
    }
}

TEST(WfPacket, RejectsAFrameThatOutgrewTheSendBuffer) {
    WfPacket packet;
    packet.InitWrite(1);
    // With 8 bytes of head and 4 of text length this leaves one byte free, so the two-byte value
    // does not fit.
    packet.Write(std::string(WfPacket::kSendBufferSize - 13, 'x'));
    EXPECT_THROW(packet.Write(int16_t{1}), Failure);
    packet.Write(true);
    // The bool has filled the last byte and a full frame is allowed, as shown below, so Swap
    // throws because of the value refused earlier.
    EXPECT_THROW(packet.Swap(), Failure);

    // Starting a new packet also clears the earlier failure.
    packet.InitWrite(1);
    packet.Write(std::string(WfPacket::kSendBufferSize - 12, 'x'));
    packet.Swap();
    EXPECT_EQ(std::ssize(packet.GetFrame()), WfPacket::kSendBufferSize);
}

// The bytes must be read whole, give the expected fields, be written back the same, and be forgotten in the pool.
template <class Body, class Check>
void ExpectLayout(std::string_view hex, Check check) {
    SCOPED_TRACE(typeid(Body).name());
    Bytes bytes = Hex(hex);
    WfPacket packet;
    packet.CreateReadData(static_cast<int>(bytes.size()), bytes);
    const auto body = Body::CreateClass();
    body->DeSerialize(packet);
    EXPECT_TRUE(check(*body));
    // Comparing past the head of eight bytes shows that nothing of the body was skipped, added or
    // put in another order.
    EXPECT_EQ(Copy(body->ToFrame(0)->GetFrame().subspan(8)), bytes);

    body->DestroyClass();
    // An assert, because body was handed back: it may be looked at again only if the pool gave out
    // the same object.
    ASSERT_EQ(Body::CreateClass(), body);
    EXPECT_TRUE(body->Fields() == Body().Fields());
}

// The condition can name nothing but b, as the lambda captures nothing.
#define EXPECT_LAYOUT(Body, hex, condition) ExpectLayout<Body>(hex, [](const Body& b) { return condition; })

TEST(Messages, FollowTheirWireLayouts) {
    // Fields get different values where they can, so that two swapped ones show up; the joined
    // texts give abcde only in the right order.
    EXPECT_LAYOUT(Request_Login,
                  "00000001 0000000161 0000000162 0000000163 0000000164 0002 0003 00000004 00000005 0000000000000006"
                  "0000000000000007 3FF0000000000000 40000000 0000000165",
                  b.m_type == 1 && b.m_account + b.m_pwd + b.m_equipment + b.m_machine + b.m_string == "abcde" &&
                      b.m_short == 2 && b.m_ushort == 3 && b.m_int == 4 && b.m_uint == 5 && b.m_long == 6 &&
                      b.m_ulong == 7 && b.m_double == 1 && b.m_float == 2);
    EXPECT_LAYOUT(Response_LoginRst, "00000001 0000000161 0000000162 0000000000000002",
                  b.m_rst == 1 && b.m_Token + b.m_serverlist == "ab" && b.m_PlayerId == 2);
    EXPECT_LAYOUT(Request_Register, "0000000161 0000000162", b.m_account + b.m_pwd == "ab");
    EXPECT_LAYOUT(Request_LoginGateWay, "0000000161 0000000000000002", b.m_Token == "a" && b.m_PlayerId == 2);
    EXPECT_LAYOUT(Request_ReConnect, "0000000161 0000000000000002", b.m_Token == "a" && b.m_PlayerId == 2);
    EXPECT_LAYOUT(Request_Logout, "0000000161 0000000162 0000000000000002",
                  b.m_account + b.m_pwd == "ab" && b.m_playerid == 2);
    EXPECT_LAYOUT(Response_KickOut, "0000000B", b.m_rst == 11);
    EXPECT_LAYOUT(Request_LoginFight, "0000000000000001 0000000000000002", b.m_PlayerId == 1 && b.m_BattleId == 2);
    // The four FF bytes must come out as the largest unsigned number, not as -1.
    EXPECT_LAYOUT(Response_LoginFightResult, "00000001 FFFFFFFF 0000000161 00000003",
                  b.m_Rst == 1 && b.m_Conv == UINT32_MAX && b.m_NewIp == "a" && b.m_NewPort == 3);
    EXPECT_LAYOUT(Request_HeartEnable, "00000001", b.m_Enable == 1);
    EXPECT_LAYOUT(Response_HeartEnable, "00000001", b.m_Enable == 1);
    EXPECT_LAYOUT(Response_PlayerInfo, "0000000000000001 0000000161 0000000000000002 00000003",
                  b.m_playerid == 1 && b.m_nickname == "a" && b.m_money == 2 && b.m_Stage == 3);
    EXPECT_LAYOUT(Packet_BattlePlayer, "0000000161 0000000000000001 00000002",
                  b.m_Name == "a" && b.m_ID == 1 && b.m_Group == 2);
    EXPECT_LAYOUT(t_PlayerInfoData, "0000000000000001 0000000161 0000000000000002 00000003 00000004",
                  b.m_playerid == 1 && b.m_name == "a" && b.m_score == 2 && b.m_cfgId == 3 && b.m_entityType == 4);
    EXPECT_LAYOUT(t_SceneInfoData, "00000001 00000002", b.m_SceneId == 1 && b.m_CfgId == 2);
    EXPECT_LAYOUT(t_Vector3, "00000001 00000002 00000003", b.m_x == 1 && b.m_y == 2 && b.m_z == 3);
}

} // namespace
} // namespace spire
