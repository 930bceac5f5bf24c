/*
 * Feeds the spawner rows written as text, steps the battle frame by frame, and checks when the
 * monsters come, how rows turn into waves, and which rows are refused. Rows are parted by bars and
 * their fields by plus signs.
 */
#include "battle/monsters/MonsterSpawManager.h"

#include "battle/CombatTest.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

class MonsterSpawManagerTest : public CombatTest {
protected:
    // The battle clock when each monster came.
    std::vector<float> SpawnTimes(double seconds) {
        std::vector<float> times;
        // An index into the monster list, which works only while that list grows: if a monster
        // left it during the run, a later one would be missed.
        size_t seen = 0;
        for (double t = 0; t < seconds; t += kFrame) {
            Step();
            for (; seen < Monster::GetMonsters().size(); ++seen)
                times.push_back(BattleManager::m_battleTime);
        }
        return times;
    }
};

TEST_F(MonsterSpawManagerTest, ARowReleasesItsMonstersAtItsIntervalWithItsHealthAndGold) {
    // In order: start 0 ms, monster 1, count 3, interval 1000 ms, path 0, health 50, gold 5.
    Spawner().Init("0+1+3+1000+0+50+5");
    EXPECT_EQ(Spawner().m_AllCount, 3);
    const std::vector<float> times = SpawnTimes(3);
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], kFrame, 1e-4);
    // Each at least the interval after the last, within a frame.
    for (size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 1 - 1e-4);
        EXPECT_LT(times[i] - times[i - 1], 1 + kFrame * 1.5);
    }
    const Monster& first = *Monster::GetMonsters().front();
    EXPECT_EQ(first.GetActorBeanId(), 1);
    EXPECT_EQ(first.GetMaxHp(), 50);
    EXPECT_EQ(first.GetMoney(), 5);

    // Counted in the statistics, and new to the collection once.
    EXPECT_EQ(m_Save->m_StatisticsData.m_MonsterAppear.at(1), 3);
    EXPECT_EQ(m_Save->m_StatisticsData.m_NewMonsterAppear.at(1), 1);
}

TEST_F(MonsterSpawManagerTest, EachStartedRowIsAWaveAndTheNextStartIsKnown) {
    std::vector<int> waves;
    RenderAPI::GRenderEvent().OnWaveChanged.Add([&](int wave) { waves.push_back(wave); });
    // The first row listed starts last, at 5000 ms, so the two rows at 0 are waves 1 and 2 and it
    // becomes wave 3.
    Spawner().Init("5000+1+1+0+0+10+1|0+1+1+0+0+10+1|0+1+1+0+0+10+1");
    Step();
    EXPECT_EQ(waves, (std::vector{1, 2}));
    EXPECT_FLOAT_EQ(Spawner().m_SpawWaitTime, 5);
    Wait(5.1);
    EXPECT_EQ(waves, (std::vector{1, 2, 3}));
    // The handler refers to the local list of waves, so it must be gone before the test returns.
    RenderAPI::GRenderEvent().OnWaveChanged.Clear();
}

TEST_F(MonsterSpawManagerTest, RowsThatCannotBePlayedAreLoggedAndLeftOutOfTheTotal) {
    // The good row is always the last: three monsters of kind 1.
    for (const char* rows : {"0+1+3|", "x+1+2|0+1+3", "0+999+4|0+1+3", "0+1+4+0+7|0+1+3", "3000|0+1+3"}) {
        Spawner().Destroy();
        // The faults in turn: an empty row, a start that is no number, an unknown monster 999, a
        // path 7 that the map lacks, and a row with a start alone.
        Spawner().Init(rows);
        EXPECT_EQ(Spawner().m_AllCount, 3) << rows;
        EXPECT_EQ(Spawner().m_SpawDatas.size(), 1u) << rows;
    }
    EXPECT_FALSE(m_Log.Errors().empty());
}

} // namespace
} // namespace spire
