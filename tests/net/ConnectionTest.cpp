/*
 * Exercises Net, and with it ClientSocket and UdpSender, over real loopback sockets against a
 * PlainPeer that deals in raw bytes. Outgoing packets go from Send through m_Net to the peer,
 * where they are compared with frames built by hand; incoming frames wait until Update hands them
 * to the handler, which copies them into m_Received. The sockets work in the background, so the
 * tests poll with WaitUntil, and often a later frame or a close proves that what came before it
 * has been handled.
 */
#include "net/PlainPeer.h"
#include "net/transport/Net.h"
#include "net/transport/UdpSender.h"
#include "support/LogCapture.h"
#include "support/WaitUntil.h"

#include <gmock/gmock.h>

namespace spire {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// A frame whose body is `length` - 8 times the low byte of its type.
Bytes Frame(int type, int length) {
    // The first 8 bytes are a big-endian header: the length, which counts the header too, a 4-byte
    // type and two zeros. Frame(1002, 20) is 00 14 00 00 03 EA 00 00 and then twelve times EA.
    // With a length below 8 the copy would run past the vector.
    Bytes frame(length, static_cast<uint8_t>(type));
    std::ranges::copy(std::array{length >> 8, length & 255, 0, 0, type >> 8, type & 255, 0, 0}, frame.begin());
    return frame;
}

class ConnectionTest : public testing::Test {
protected:
    ConnectionTest() {
        m_Net.Init([this](WfPacket& packet) { m_Received.push_back(Copy(packet.GetFrame())); });
    }

    void Connect(const char* host = "127.0.0.1") {
        m_Net.Connect(host, m_Peer.Port());
        m_Peer.Accept();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(WaitUntil([&] { return m_Net.IsNetRun(); }));
    }

    void AwaitFrames(size_t count) {
        ASSERT_TRUE(WaitUntil([&] { return m_Net.Update(), m_Received.size() >= count; }));
    }

    // The peer sees the close after everything about it has been logged.
    void AwaitClose() { EXPECT_EQ(m_Peer.Receive(1), Bytes()); }

    void Send(int type, int length) {
        WfPacket packet;
        packet.InitWrite(type);
        // The offset includes the header, so a length of 8 adds no filler and the peer gets
        // exactly Frame(type, 8).
        while (packet.GetOffset() < length)
            packet.Write(static_cast<uint8_t>(type));
        packet.Swap();
        m_Net.SendPacket(packet);
    }

    LogCapture m_Log;
    PlainPeer m_Peer;
    std::vector<Bytes> m_Received;
    // Declared last so that it is destroyed first, while the m_Received that its handler fills
    // still exists.
    Net m_Net;
};

TEST_F(ConnectionTest, FramesArriveWholeAndInOrderHoweverTheStreamIsCut) {
    Connect("localhost");
    std::vector<Bytes> frames = {Frame(1002, 20), Frame(1011, 8), Frame(7, 9)};
    for (const Bytes& frame : frames) {
        for (const uint8_t byte : frame) {
            m_Peer.Send({byte});
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    Bytes segment;
    // After 37 single bytes, six frames leave in one send of 8525 bytes. 8192 is the longest
    // length that is taken; one more is refused in ABadLengthClosesTheSocket.
    for (const int length : {8, 8192, 8, 8, 9, 300}) {
        frames.push_back(Frame(length + 3, length));
        segment.insert(segment.end(), frames.back().begin(), frames.back().end());
    }
    m_Peer.Send(segment);

    AwaitFrames(frames.size());
    EXPECT_EQ(m_Received, frames);
    EXPECT_THAT(m_Log.Errors(), ElementsAre());
}

TEST_F(ConnectionTest, AHeartbeatIsNotedOnceAndNotDelivered) {
    Connect();
    // The heartbeat is type 2 and goes first: once the frame of type 3 has arrived, the heartbeat
    // must have been read as well.
    m_Peer.Send(Hex("0008 00000002 0000  0008 00000003 0000"));
    AwaitFrames(1);
    EXPECT_THAT(m_Received, ElementsAre(Frame(3, 8)));
    EXPECT_TRUE(m_Net.PopHeart());
    EXPECT_FALSE(m_Net.PopHeart());
}

TEST_F(ConnectionTest, FramesThatNobodyHearsAreDrainedAndNotKept) {
    m_Net.Init(nullptr);
    Connect();
    m_Peer.Send(Hex("0008 00000003 0000  0008 00000002 0000"));
    // This wait does not call Update, so the frame of type 3 is still undelivered when it ends.
    // The Update below has to drop it, or the handler set afterwards would get it.
    ASSERT_TRUE(WaitUntil([&] { return m_Net.PopHeart(); })); // which came after the other
    m_Net.Update();

    m_Net.Init([this](WfPacket& packet) { m_Received.push_back(Copy(packet.GetFrame())); });
    m_Peer.Send(Frame(4, 8));
    AwaitFrames(1);
    EXPECT_THAT(m_Received, ElementsAre(Frame(4, 8)));
}

TEST_F(ConnectionTest, ABadLengthClosesTheSocket) {
    // 0x2001 is 8193, one above the limit, and the only case that logs the text below. 5 and 0 are
    // shorter than the header, and 0x8000 is negative as a signed 16-bit number. Each must close
    // the connection, and the next round connects the same m_Net again.
    for (const auto& [length, tooLong] : {std::pair{"2001", 1}, {"0005", 0}, {"0000", 0}, {"8000", 0}}) {
        const LogCapture log;
        Connect();
        m_Peer.Send(Hex(Format("{0} 000003EA 0000", length)));
        AwaitClose();
        EXPECT_FALSE(m_Net.IsNetRun());
        EXPECT_THAT(log.Errors(), Contains("字节太长，无法存储").Times(tooLong)) << length;
    }
}

TEST_F(ConnectionTest, AClosingPeerStopsTheSocketButLeavesTheState) {
    Connect();
    ASSERT_TRUE(WaitUntil([&] { return m_Net.PopStateChanged(); }));
    // One whole frame, then 9 bytes of a frame that announces 16. The whole one must be delivered
    // although no Update runs before Destroy; the cut one must not.
    m_Peer.Send(Hex("0008 00000003 0000  0010 00000004 0000 01"));
    m_Peer.HangUp();
    ASSERT_TRUE(WaitUntil([&] { return !m_Net.IsNetRun(); }));
    EXPECT_EQ(m_Net.GetConnectState(), Net::Connected);
    Send(5, 8);

    m_Net.Destroy();
    m_Net.Update();
    EXPECT_THAT(m_Received, ElementsAre(Frame(3, 8)));
    EXPECT_THAT(m_Log.Errors(), ElementsAre("收到字节长度0"));
    EXPECT_THAT(m_Log.Infos(), Contains(">>>关闭了一个连接：127.0.0.1").Times(1));
    EXPECT_THAT(m_Log.Warnings(), ElementsAre("socket底层关闭"));
}

TEST_F(ConnectionTest, FramesLeaveWholeAndInOrderWhenThePeerIsSlow) {
    constexpr int kFrames = 600; // 12 MB, which is more than the system buffers
    constexpr int kLength = 20001;
    Connect();
    // The peer starts to read on this same thread after the last Send has returned, so a Send that
    // waited for the peer would hang here.
    for (int i = 0; i < kFrames; ++i)
        Send(i, kLength);
    for (int i = 0; i < kFrames; ++i)
        ASSERT_TRUE(m_Peer.Receive(kLength) == Frame(i, kLength)) << i;

    Send(1, 8);
    Send(3, 8);
    m_Net.Shutdown();
    EXPECT_EQ(m_Peer.Receive(100), Hex("0008 00000001 0000  0008 00000003 0000")) << "last words still leave";
}

TEST_F(ConnectionTest, AFailedWriteIsLoggedAndClosesTheSocket) {
    TcpSocket stream;
    std::atomic<bool> connected = false;
    stream.Connect("127.0.0.1", m_Peer.Port(), [&](const Status& status) { connected = bool(status); });
    m_Peer.Accept();
    m_Peer.HangUp();
    ASSERT_TRUE(WaitUntil([&] { return connected.load(); }));

    ClientSocket socket(stream); // never started, so only a write can notice
    ISerializePacket empty;
    // The first write may succeed, since the system takes bytes before it learns that the peer is
    // gone, so this repeats until a write fails.
    EXPECT_TRUE(WaitUntil([&] { return socket.SendRequest(empty, 1), !socket.IsOpen(); }));
    stream.Halt();
    EXPECT_THAT(m_Log.Errors(), Contains(StartsWith("a write failed")).Times(1));
}

TEST_F(ConnectionTest, AttemptsThatCannotSucceed) {
    m_Net.Connect(std::nullopt, 80);
    EXPECT_EQ(m_Net.GetConnectState(), Net::PostConnecting);
    EXPECT_TRUE(m_Net.PopStateChanged());
    EXPECT_THAT(m_Log.Infos(), ElementsAre(StartsWith("Connect::80 internettype:")));
    EXPECT_THROW(m_Net.Connect("127.0.0.1", 65536), Failure);

    m_Net.Connect("127.0.0.1", 1);
    EXPECT_TRUE(WaitUntil([&] { return m_Net.isConnectState(Net::Disconnected); }));
}

TEST_F(ConnectionTest, AnAbandonedAttemptNeverComesBack) {
    PlainPeer old;
    for (int round = 0; round < 100; ++round) {
        // The temporary Net is destroyed at the end of this statement, with its attempt just
        // begun. The system completes connections to a listening socket even if nobody accepts
        // them, so late successes are likely, and the pause below gives them time to upset the
        // state.
        Net().Connect("127.0.0.1", old.Port());
        m_Net.Connect("127.0.0.1", old.Port());
        m_Net.Shutdown();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        ASSERT_EQ(m_Net.GetConnectState(), Net::Disconnected);
    }
    m_Net.Connect("127.0.0.1", old.Port());
    Connect();
    Send(1, 8);
    EXPECT_EQ(m_Peer.Receive(8), Frame(1, 8));
}

TEST_F(ConnectionTest, ClosesFromBothSidesRaceReadsSafely) {
    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        Connect();
        m_Received.clear();
        const std::jthread flood([&] {
            // The flood grows from 10 frames to 187 over the rounds, which varies the side that
            // closes first. It ends early once Shutdown makes a send fail, and the thread is
            // joined before the next round's Connect touches m_Peer.
            for (int sent = 0; sent < 10 + round * 3 && m_Peer.Send(Frame(9, 100)); ++sent) {
            }
            m_Peer.HangUp();
        });
        AwaitFrames(1);
        Send(1, 8);
        m_Net.Shutdown();
        m_Net.Update();
        EXPECT_THAT(m_Received, testing::Each(Frame(9, 100)));
    }
    EXPECT_THAT(m_Log.Infos(), Contains(StartsWith(">>>")).Times(kRounds));
}

TEST(UdpSender, SendsOneDatagramOrSaysWhyNot) {
    const LogCapture log;
    const PlainPeer peer(SOCK_DGRAM);
    UdpSender sender("127.0.0.1", peer.Port());
    // 70000 bytes are more than a UDP datagram can carry. The failure is logged rather than
    // thrown, and the sender stays usable.
    sender.SendByte(Bytes(70000));
    EXPECT_FALSE(sender.exception_thrown);
    sender.SendByte(Hex("010203"));

    EXPECT_EQ(peer.Receive(100), Hex("010203"));
    EXPECT_THAT(log.Infos(), testing::Each(Format("sending to address: 127.0.0.1 port: {0}", peer.Port())));
    EXPECT_THAT(log.Errors(), ElementsAre(StartsWith(" Exception"), "The exception indicates the message was not sent.",
                                          "Message has been sent to the broadcast address"));
    EXPECT_THROW(UdpSender("localhost", 1), Failure);
}

} // namespace
} // namespace spire
