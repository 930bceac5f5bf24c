#include "battle/normal/NormalBattle.h"

#include "battle/driver/BattleManager.h"
#include "config/rows/t_mapBean.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

// Restarts need no scene: they are stage bookkeeping over the tables and the save.
class NormalBattleTest : public TablesTest {
protected:
    // Stage 3 is a boss.
    NormalBattleTest() {
        Patch("t_mapBean", "1,0,4000001,101,,0,,,,,0,0\n2,0,4000001,101,,0,,,,,0,0\n"
                           "3,0,4000001,101,,1,,,,,0,0\n4,0,4000001,101,,0,,,,,0,0\n");
        LaunchWithTables().OrThrow();
    }

    NormalBattle& Battle(int stage, int maxStage) {
        auto save = std::make_shared<save_all>();
        save->m_BattleData.m_Stage = stage;
        save->m_BattleData.m_MaxStage = maxStage;
        m_Battle.IBattle::OnCreate(save);
        return m_Battle;
    }

    NormalBattle m_Battle;
};

TEST_F(NormalBattleTest, AWinMovesOnAndALossStepsBackWithinTheTableAndAroundTheBoss) {
    struct Case {
        int stage, maxStage;
        bool won;
        int then;
    };
    for (const Case& test : {Case{1, 1, true, 2}, Case{3, 3, false, 2}, Case{1, 1, false, 1}, Case{4, 4, true, 4},
                             // The boss is not reached by a win, nor is it fallen back onto.
                             Case{2, 3, true, 2}, Case{4, 4, false, 4}, Case{2, 3, false, 2}}) {
        NormalBattle& battle = Battle(test.stage, test.maxStage);
        battle.BattleRestart(test.won);
        EXPECT_EQ(battle.GetCurStage(), test.then) << test.stage << (test.won ? " won" : " lost");
        EXPECT_GE(battle.GetMaxStage(), test.then);
    }
}

TEST_F(NormalBattleTest, NothingRestartsWhileAStageIsFought) {
    NormalBattle& battle = Battle(2, 2);
    battle.BattleStart();
    battle.BattleRestart(true);
    EXPECT_EQ(battle.GetCurStage(), 2);
}

TEST_F(NormalBattleTest, AStageWithoutARowIsBroughtToTheNearestOne) {
    auto save = std::make_shared<save_all>();
    save->m_BattleData.m_Stage = save->m_BattleData.m_MaxStage = 9;
    m_Battle.OnCreate(save);
    EXPECT_EQ(m_Battle.GetCurStage(), 4);
    EXPECT_EQ(m_Battle.GetMaxStage(), 9);
}

TEST_F(NormalBattleTest, EveryStageOfTheTableHasAScene) {
    for (const int stage : t_mapBeanHF::GetKeys())
        EXPECT_FALSE(NormalBattle::SceneOf(stage).empty()) << stage;
    EXPECT_TRUE(NormalBattle::SceneOf(100000).empty());
}

} // namespace
} // namespace spire
