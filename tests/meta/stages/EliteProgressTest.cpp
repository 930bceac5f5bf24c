/*
 * Follows a player through the elite stages: where a stage lies in its map of five, what a win and
 * a claimed chest change, when a stage opens and how tickets are spent. Most tests need no running
 * battle, since the rules work on a plain Save_BattleData passed to them. A win moves the stage on
 * at once, but the stage on show lags behind until the chest of a finished map is claimed. The
 * last test covers the ranges of the world map, which depend only on the stage reached.
 */
#include "meta/stages/EliteProgress.h"

#include "support/TablesTest.h"

namespace spire {
namespace {

// Two whole maps, and a stage of a third that is not whole. Stage s must wait for normal stage 10 + s.
class EliteProgressTest : public TablesTest {
protected:
    EliteProgressTest() {
        std::string rows;
        // Eleven rows make maps 1 to 5 and 6 to 10, with stage 11 left over; the last column is
        // the normal stage to wait for.
        for (int stage = 1; stage <= 11; ++stage)
            rows += Format("{0},0,1907000,,101,,0,,,,,,,20,{1}\n", stage, 10 + stage);
        Patch("t_elitelevelBean", rows);
        LaunchWithTables().OrThrow();
    }

    Save_BattleData m_Data;
};

TEST_F(EliteProgressTest, AStageKnowsItsPlaceInItsMap) {
    for (const auto& [stage, place, first] : {std::tuple(1, 1, 1), {3, 3, 1}, {5, 5, 1}, {6, 1, 6}, {10, 5, 6}}) {
        EXPECT_EQ(EliteProgress::GetMapStage(stage), place) << stage;
        EXPECT_EQ(EliteProgress::GetMapStageStart(stage), first) << stage;
    }
    EXPECT_EQ(EliteProgress::GetMapCount(), 2);
}

TEST_F(EliteProgressTest, WinningTheFifthStageKeepsItsMapOnShowUntilTheChestIsClaimed) {
    m_Data.m_EliteStage = 3;
    EliteBattle::OnStageWon(m_Data, 1000);
    // Stage 3 does not end a map, so the time of the win, 1000, is not kept; the win on stage 5
    // below does keep it.
    EXPECT_EQ(std::pair(m_Data.m_EliteStage, m_Data.m_LastEliteAward), std::pair(4, int64_t{0}));

    m_Data.m_EliteStage = 5;
    EliteBattle::OnStageWon(m_Data, 1000);
    EXPECT_EQ(std::pair(m_Data.m_EliteStage, m_Data.m_LastEliteAward), std::pair(6, int64_t{1000}));
    EXPECT_EQ(EliteProgress::StageOnShow(m_Data), 5);

    EliteProgress::OnChestClaimed(m_Data);
    EXPECT_EQ(EliteProgress::StageOnShow(m_Data), 6);
}

TEST_F(EliteProgressTest, PastTheLastStageTheLastMapShowsCompleted) {
    m_Data.m_EliteStage = 10;
    EliteBattle::OnStageWon(m_Data, 1000);
    // The win has moved the stage to 11, but the chest is unclaimed, so the finished map stays and
    // not all is done.
    EXPECT_EQ(EliteProgress::StageOnShow(m_Data), 10);
    EXPECT_FALSE(EliteProgress::IsAllDone(m_Data));
    EliteProgress::OnChestClaimed(m_Data);
    // Stage 11 has a row, but its map is not whole: the shown map stays the last whole one.
    EXPECT_EQ(EliteProgress::StageOnShow(m_Data), 10);
    EXPECT_TRUE(EliteProgress::IsAllDone(m_Data));
}

TEST_F(EliteProgressTest, AStageOpensOnceItsNormalStageIsPassed) {
    m_Data.m_MaxStage = 13;
    // Stage 3 waits for normal stage 13. A highest stage of 13 means it is reached but not passed;
    // 14 means it is passed.
    EXPECT_FALSE(EliteProgress::IsReachable(m_Data, 3));
    m_Data.m_MaxStage = 14;
    EXPECT_TRUE(EliteProgress::IsReachable(m_Data, 3));
    // Stage 99 has no row and counts as closed.
    EXPECT_FALSE(EliteProgress::IsReachable(m_Data, 99));
}

TEST_F(EliteProgressTest, TheLastTicketIsSpentOnceAndTheStageIsKept) {
    m_Data.m_EliteCount = 1;
    EXPECT_TRUE(EliteProgress::SpendTicket(m_Data, 4));
    EXPECT_EQ(std::pair(m_Data.m_EliteCount, m_Data.m_EliteStage), std::pair(0, 4));
    // Without a ticket nothing is written: the count does not drop below 0 and the stage stays 4,
    // not 5.
    EXPECT_FALSE(EliteProgress::SpendTicket(m_Data, 5));
    EXPECT_EQ(std::pair(m_Data.m_EliteCount, m_Data.m_EliteStage), std::pair(0, 4));
}

TEST_F(EliteProgressTest, TheWorldMapsRangesArePassedCurrentOrLocked) {
    using State = StageRanges::State;
    const std::pair<int, int> ranges[] = {{1, 10}, {11, 20}, {21, 30}};
    EXPECT_EQ(StageRanges::StateOf(ranges[0], 15), State::Passed);
    EXPECT_EQ(StageRanges::StateOf(ranges[1], 15), State::Current);
    EXPECT_EQ(StageRanges::StateOf(ranges[2], 15), State::Locked);
    // Stage 31 lies past the last end, 30, so no range is current.
    for (const auto& range : ranges)
        EXPECT_EQ(StageRanges::StateOf(range, 31), State::Passed);
    EXPECT_EQ(StageRanges::Read().front(), std::pair(1, 20));
}

} // namespace
} // namespace spire
