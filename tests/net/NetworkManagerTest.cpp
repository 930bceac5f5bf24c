/*
 * Drives the static NetworkManager, with its main and its battle connection, against a PlainPeer
 * or by sending packets to itself. The fixture starts both connections and links the host's
 * handler table to the one of PacketHandlerManagerHF. Frames and state changes surface while
 * NetworkManager::Update runs, and listeners note them in m_Heard, m_States and m_FightStates. The
 * managers are shared by all tests, so the destructor ends each one with ResetAfterRun::RunAll.
 */
#include "net/NetworkManager.h"

#include "engine/core/Statics.h"
#include "framework/events/RenderEvent.h"
#include "net/PlainPeer.h"
#include "net/messages/LoginMessages.h"
#include "net/messages/MessageIds.h"
#include "support/LogCapture.h"
#include "support/WaitUntil.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace spire {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class NetworkManagerTest : public testing::Test {
protected:
    NetworkManagerTest() {
        NetworkManager::Init();
        NetworkManager::StartNetwork();
        NetworkManager::StartFightNetwork();
        Handlers().PacketHandlerMgrHF_ProcessPacket = PacketHandlerManagerHF::ProcessPacket;
        RenderEvent::GetInstance().OnNetStateChanged.Add([this](int state) { m_States.push_back(state); });
        RenderEvent::GetInstance().OnFightNetStateChanged.Add([this](int state) { m_FightStates.push_back(state); });
    }
    // The members are destroyed after this body, so the listeners added above can still write to
    // them while it runs.
    ~NetworkManagerTest() override { ResetAfterRun::RunAll(); }

    static PacketHandlerManager& Handlers() { return *NetworkManager::GetPacketHandlerManager(); }

    // Notes its own name, the length field and the first field of the body.
    PacketHandler Listener(std::string name) {
        return [this, name = std::move(name)](WfPacket& packet) {
            int at = 0;
            // The length is read through an offset of its own, which leaves the packet's position
            // alone, so ReadInt gets the first field of the body: 000C 000003EC 0000 00000004
            // becomes "logic 12 4". When ReadInt fails, nothing is noted.
            const int16_t length = ZBitConverter::ToInt16(packet.GetFrame(), at);
            m_Heard.push_back(Format("{0} {1} {2}", name, length, packet.ReadInt()));
        };
    }

    template <class Condition>
    void UpdateUntil(Condition condition) {
        ASSERT_TRUE(WaitUntil([&] { return NetworkManager::Update(), condition(); }));
    }

    LogCapture m_Log;
    std::vector<int> m_States, m_FightStates;
    std::vector<std::string> m_Heard;
};

TEST_F(NetworkManagerTest, IdlesWithoutAThreadASocketOrAWord) {
    const auto count = [](const char* folder) {
        return std::distance(std::filesystem::directory_iterator(folder), {});
    };
    // Linux lists the threads and open descriptors of the process in these folders. The descriptor
    // that a listing itself needs is counted both times and so does not disturb the comparison.
    const auto resources = [&] { return std::pair(count("/proc/self/task"), count("/proc/self/fd")); };
    // Ends both connections that the fixture started, hence two log lines. Queries and sends must
    // then cope with having no connection.
    NetworkManager::Destroy();
    EXPECT_THAT(m_Log.Infos(), Contains("network is destroy, ip: port:0").Times(2));
    EXPECT_FALSE(NetworkManager::IsNetRun() || NetworkManager::PopHeart());
    NetworkManagerHF::SendPacket(EM_CS_Login);

    const auto before = resources();
    NetworkManager::StartNetwork();
    NetworkManagerHF::SendPacket(EM_CS_Login);
    NetworkManager::Update();
    EXPECT_EQ(resources(), before);
    EXPECT_TRUE(NetworkManager::IsConnectState(Net::Disconnected));
    EXPECT_THAT(m_States, ElementsAre());
    EXPECT_THAT(m_Log.Errors(), ElementsAre());
}

TEST_F(NetworkManagerTest, TheHostsTableComesFirstAndKeepsItsFirstHandler) {
    Response_HeartEnable body;
    body.m_Enable = 7;
    Handlers().Register(EM_SC_HeartEnable, Listener("host"));
    // The host's table refuses a second handler and keeps the first, whereas
    // PacketHandlerManagerHF lets a later one replace it, so "logic" is what remains there.
    EXPECT_THROW(Handlers().Register(EM_SC_HeartEnable, Listener("second")), std::invalid_argument);
    PacketHandlerManagerHF::Register(EM_SC_HeartEnable, Listener("replaced"));
    PacketHandlerManagerHF::Register(EM_SC_HeartEnable, Listener("logic"));

    // Of the four packets, the first goes to the host's handler and the second, sent through
    // NetworkManagerHF, straight to "logic". The third falls through to "logic" because the host's
    // handler is gone, and the fourth finds no handler, which is logged. Packets sent this way
    // have 0 in their length field.
    NetworkManager::SendPacketToMe(body, EM_SC_HeartEnable);
    NetworkManagerHF::SendPacketToMe(body, EM_SC_HeartEnable);
    Handlers().Unregister(EM_SC_HeartEnable);
    NetworkManager::SendPacketToMe(body, EM_SC_HeartEnable);
    PacketHandlerManagerHF::Unregister(EM_SC_HeartEnable);
    NetworkManager::SendPacketToMe(body, EM_SC_HeartEnable);

    EXPECT_THAT(m_Heard, ElementsAre("host 0 7", "logic 0 7", "logic 0 7"));
    EXPECT_THAT(m_Log.Errors(), ElementsAre("消息没有找到Handle来处理:1015,忘记注册消息类或者函数？"));
}

TEST_F(NetworkManagerTest, CarriesALoginAndSurvivesBadFramesWithoutLoggingSecrets) {
    PlainPeer peer;
    NetworkManager::InitTcpNet();
    NetworkManager::SetEnableDebug(true);
    PacketHandlerManagerHF::Register(EM_SC_RegisterRst, Listener("logic"));
    NetworkManager::ConnectTcpNet("127.0.0.1", peer.Port());
    peer.Accept();
    UpdateUntil([&] { return !m_States.empty() && m_States.back() == Net::Connected; });

    // Leaves one array of the fitting size in the pool. If a send below kept the array it rented,
    // the last Rent(20) would get a different one.
    const auto onlyArray = NetworkManager::GetBytePool()->Rent(20);
    NetworkManager::GetBytePool()->Return(onlyArray, true);
    Request_Register request;
    request.m_account = "a";
    // This password alone fills the send buffer, so the request is logged and dropped whole. The
    // first bytes to reach the peer belong to the short request: 8 of header, 4 + 1 for the
    // account and 4 + 3 for the password make 20.
    request.m_pwd = "pw!" + std::string(WfPacket::kSendBufferSize, 'x');
    NetworkManagerHF::SendPacket(request, EM_CS_Register);
    request.m_pwd = "pw!";
    NetworkManagerHF::SendPacket(request, EM_CS_Register);
    EXPECT_EQ(peer.Receive(20), Hex("0014 000003EB 0000 0000000161 00000003707721"));
    EXPECT_EQ(NetworkManager::GetBytePool()->Rent(20), onlyArray);

    // The middle frame has a body of 2 bytes, too few for ReadInt. Its handler fails, which is
    // logged, and the frame behind it must still be heard.
    peer.Send(Hex("000C 000003EC 0000 00000004  000A 000003EC 0000 0000  000C 000003EC 0000 00000005"));
    UpdateUntil([&] { return m_Heard.size() == 2; });
    EXPECT_THAT(m_Heard, ElementsAre("logic 12 4", "logic 12 5"));
    EXPECT_THAT(m_Log.Errors(), ElementsAre(HasSubstr("1003 is not sent"), HasSubstr("1004 failed")));
    EXPECT_THAT(m_Log.Infos(), Contains("收到:1004").Times(3));
    EXPECT_THAT(Join(m_Log.Infos(), "") + Join(m_Log.Errors(), ""), testing::Not(HasSubstr("pw!")));

    m_States.clear();
    // Two state changes happen before the next Update, which reports just the latest; the second
    // Update must have nothing to add.
    NetworkManager::ConnectTcpNet(std::nullopt, 0);
    NetworkManager::Shutdown();
    NetworkManager::Update();
    NetworkManager::Update();
    EXPECT_THAT(m_States, ElementsAre(Net::Disconnected));
}

TEST_F(NetworkManagerTest, TheBattleConnectionHasItsOwnTableAndAHandlerMayEndEverything) {
    PlainPeer peer;
    NetworkManager::InitTcpFightNet();
    Handlers().Register(EM_SC_LogoutRst, Listener("main"));
    // The handler removes itself and ends the connections while it runs, and only then reads the
    // packet, so both the handler and the packet have to outlive these calls.
    Handlers().RegisterFight(EM_SC_KickOut, [this](WfPacket& packet) {
        Handlers().UnregisterFight(EM_SC_KickOut);
        NetworkManager::Destroy();
        Listener("fight")(packet);
    });
    NetworkManager::ConnectTcpFightNet("127.0.0.1", peer.Port());
    peer.Accept();
    UpdateUntil([&] { return !m_FightStates.empty() && m_FightStates.back() == Net::Connected; });

    Request_Login login;
    NetworkManagerHF::SendFightPacket(login, EM_CS_Login);
    // An empty login is the 8 bytes of header and 64 zeros, together 72 or 0x48.
    EXPECT_EQ(peer.Receive(72), Hex("0048 000003E9 0000" + std::string(128, '0')));
    // Only the second frame, with 11, may be heard: frames of the battle connection must not reach
    // "main" in the other table.
    peer.Send(Hex("000C 000003F1 0000 00000001  000C 000003F3 0000 0000000B"));
    UpdateUntil([&] { return !m_Heard.empty(); });
    EXPECT_THAT(m_Heard, ElementsAre("fight 12 11"));
    EXPECT_FALSE(NetworkManager::IsFightNetRun());
    EXPECT_THAT(m_Log.Errors(), ElementsAre());
}

} // namespace
} // namespace spire
