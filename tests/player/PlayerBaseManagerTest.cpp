/*
 * Tests how PlayerBaseManager obtains the player's id, reports new bests and dates a rename,
 * against the fixture's server or a scripted one. Replies are handled inside Settle, so whatever a
 * test does before that call happens while the request is still open.
 */
#include "player/PlayerBaseManager.h"

#include "framework/events/RenderEvent.h"
#include "player/PlayerTest.h"

namespace spire {
namespace {

using testing::ElementsAre;

using PlayerBaseManagerTest = PlayerTest;

TEST_F(PlayerBaseManagerTest, OverlappingCallsShareOneRequestAndAFailureIsTriedAgain) {
    TestWebServer web;
    web.ServeInTurn("/", {{"busy", 503}, {"9007199254740993"}});
    Enter(web.Url());
    std::vector<int64_t> ids;
    // The failed call yields 0, 0; the two that overlap yield 0, 0, id, id from one request; the
    // last finds the id known and sends nothing. The id is 2^53 + 1, which would lose its last
    // digit in a double.
    for (const int callers : {1, 2, 1}) {
        for (int i = 0; i < callers; ++i)
            PlayerBaseManager::GetUuid([&](int64_t id) { ids.push_back(id); });
        Settle();
    }
    const int64_t id = 9007199254740993;
    EXPECT_THAT(ids, ElementsAre(0, 0, 0, 0, id, id, id));
    EXPECT_EQ(web.Requests().size(), 2u);
    EXPECT_THAT(PlayerBaseManager::GetName(), testing::EndsWith("9007199254740993"));
}

TEST_F(PlayerBaseManagerTest, ALateFailureLeavesAValidIdAlone) {
    Enter(TestWebServer::DeadUrl());
    PlayerBaseManager::GetUuid([](int64_t) {});
    // The id appears while the request is open, and the failure must not put 0 in its place.
    m_Save->m_BaseData = {.m_uuid = 5, .m_Name = "Ada"};
    Settle();
    EXPECT_EQ(m_Save->m_BaseData.m_uuid, 5);
    EXPECT_EQ(PlayerBaseManager::GetName(), "Ada");
}

TEST_F(PlayerBaseManagerTest, NewBestsReachTheRankingsOnceThereIsAnId) {
    PlayerBaseManager::Init([] { return 1234.9; });
    RenderEvent::GetInstance().OnMaxStageChange(12);
    RenderEvent::GetInstance().OnMaxEliteStageChange(3);
    RenderEvent::GetInstance().OnPowerChange();
    Settle();
    // Stages are ranked one below the number in the event, and a power of 1234.9 is cut to 1234.
    for (const auto& [board, value] : {std::pair{1, 11}, {2, 2}, {3, 1234}}) {
        const auto ranking = m_Server.Store().GetRanking(0, static_cast<PlayerStore::Board>(board));
        ASSERT_EQ(ranking.leaders.size(), 1u);
        EXPECT_EQ(ranking.leaders[0].value, value);
        EXPECT_EQ(ranking.leaders[0].uuid, m_Save->m_BaseData.m_uuid);
        EXPECT_EQ(ranking.leaders[0].name, PlayerBaseManager::GetName());
    }
}

TEST_F(PlayerBaseManagerTest, ARenameIsStampedWithLocalMondayMidnight) {
    // Midnight of a Monday in UTC, moved back by the 9 hours that local time is ahead. At kWeek -
    // 1 the division gives 0, so the stamp is still kMonday.
    constexpr int64_t kMonday = 1715558400 - 9 * 3600, kWeek = 7 * 86400;
    m_Clock.SetUtcOffset(9 * 3600);
    for (const int64_t since : {int64_t{0}, kWeek - 1, kWeek}) {
        m_Clock.SetUtc(static_cast<double>(kMonday + since));
        PlayerBaseManager::ChangeName("Ada");
        EXPECT_EQ(PlayerBaseManager::GetLastChangeTime(), kMonday + since / kWeek * kWeek);
    }
}

} // namespace
} // namespace spire
