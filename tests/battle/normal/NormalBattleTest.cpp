/*
 * Exercises stage progress in the normal battle, the stage table behind it, and the announcement a
 * battle makes once its map is there. The first fixture swaps in a tiny t_mapBean, hands the
 * battle a save with a chosen stage, and reads the result of BattleRestart back through the stage
 * getters. The spawn checks read the launched tables directly, and the last fixture goes through
 * BattleManager and records the commands sent to the renderer. Render events are shared between
 * tests, so a handler added here has to be removed before the objects it captures die.
 */
#include "battle/normal/NormalBattle.h"

#include "battle/CombatTest.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterSpawManager.h"
#include "config/rows/t_mapBean.h"
#include "support/TablesTest.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

// Restarts need no scene: they are stage bookkeeping over the tables and the save.
class NormalBattleTest : public TablesTest {
protected:
    // Stage 3 is a boss.
    NormalBattleTest() {
        // Rows 1 to 4 differ only in their key and in the sixth field, which is 1 for stage 3.
        // Nothing follows row 4, so it also serves as the end of the table. The patch has to come
        // before the launch that reads it.
        Patch("t_mapBean", "1,0,4000001,101,,0,,,,,0,0\n2,0,4000001,101,,0,,,,,0,0\n"
                           "3,0,4000001,101,,1,,,,,0,0\n4,0,4000001,101,,0,,,,,0,0\n");
        LaunchWithTables().OrThrow();
    }

    // Gives the one shared battle a fresh save, so cases do not inherit each other's stages. The
    // qualified call runs the base class's OnCreate, which leaves a stage as written; the test for
    // a stage without a row calls OnCreate unqualified instead.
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
    // Stage 1 has nothing below it and stage 4 nothing above it, so a loss on 1 and a win on 4
    // both stay put. A loss on boss stage 3 still steps back to 2.
    for (const Case& test : {Case{1, 1, true, 2}, Case{3, 3, false, 2}, Case{1, 1, false, 1}, Case{4, 4, true, 4},
                             // The boss is not reached by a win, nor is it fallen back onto.
                             Case{2, 3, true, 2}, Case{4, 4, false, 4}, Case{2, 3, false, 2}}) {
        NormalBattle& battle = Battle(test.stage, test.maxStage);
        battle.BattleRestart(test.won);
        EXPECT_EQ(battle.GetCurStage(), test.then) << test.stage << (test.won ? " won" : " lost");
        // A lower bound, because the maximum may lie above the current stage: losing on 2 with a
        // maximum of 3 stays on 2.
        EXPECT_GE(battle.GetMaxStage(), test.then);
    }
}

// Stage 2 opens the next map: the battle waits there for the world map, and a loss never falls back across.
TEST_F(NormalBattleTest, AWinIntoTheNextMapWaitsForTheWorldMapAndALossThereStaysOnIt) {
    // Between rows 1 and 2 the third and fourth fields change, while rows 2 and 3 share them. That
    // puts the map border between stages 1 and 2. The second launch is needed because the
    // constructor has already loaded its own rows.
    Patch("t_mapBean", "1,0,4000001,101,,0,,,,,0,0\n2,0,1908762,102,,0,,,,,0,0\n3,0,1908762,102,,0,,,,,0,0\n");
    LaunchWithTables().OrThrow();
    std::vector<bool> waits;
    // The handler holds a reference to the local vector, so it must be removed before this test
    // returns.
    RenderAPI::GRenderEvent().OnWaitChangeMap.Add(this, [&](bool wait) { waits.push_back(wait); });
    Battle(1, 1).BattleRestart(true);
    EXPECT_EQ(m_Battle.GetCurStage(), 2);
    EXPECT_EQ(m_Battle.GetMaxStage(), 2);
    EXPECT_EQ(waits, std::vector<bool>{true});
    Battle(2, 2).BattleRestart(false);
    EXPECT_EQ(m_Battle.GetCurStage(), 2);
    Battle(2, 3).BattleRestart(true);
    EXPECT_EQ(m_Battle.GetCurStage(), 3);
    // Still the one wait from 1 to 2: neither the loss on 2 nor the win from 2 to 3, inside one
    // map, raised another.
    EXPECT_EQ(waits.size(), 1u);
    RenderAPI::GRenderEvent().OnWaitChangeMap.RemoveAll(this);
}

TEST_F(NormalBattleTest, NothingRestartsWhileAStageIsFought) {
    NormalBattle& battle = Battle(2, 2);
    battle.BattleStart();
    battle.BattleRestart(true);
    EXPECT_EQ(battle.GetCurStage(), 2);
}

TEST_F(NormalBattleTest, AStageWithoutARowIsBroughtToTheNearestOne) {
    auto save = std::make_shared<save_all>();
    // Stage 9 lies past the last row, 4. The current stage is pulled back to 4, but the maximum
    // keeps its 9.
    save->m_BattleData.m_Stage = save->m_BattleData.m_MaxStage = 9;
    m_Battle.OnCreate(save);
    EXPECT_EQ(m_Battle.GetCurStage(), 4);
    EXPECT_EQ(m_Battle.GetMaxStage(), 9);
}

TEST_F(NormalBattleTest, EveryStageOfTheTableHasAScene) {
    for (const int stage : t_mapBeanHF::GetKeys())
        EXPECT_FALSE(NormalBattle::SceneOf(stage).empty()) << stage;
    // A stage without a row yields an empty name rather than a failure.
    EXPECT_TRUE(NormalBattle::SceneOf(100000).empty());
}

} // namespace
} // namespace spire

namespace spire {
namespace {

using StagesTest = TablesTest;

TEST_F(StagesTest, EveryFifthStageEndsWithItsBossAndTheFirstTwoPayForThreeTowersEach) {
    ASSERT_GE(t_mapBeanHF::GetKeys().size(), 20u);
    for (const int stage : t_mapBeanHF::GetKeys()) {
        const t_mapBeanHF& row = t_mapBeanHF::Require(stage);
        MonsterSpawManager spawner;
        spawner.Init(row.t_spaw_monster);
        int64_t gold = 0;
        int count = 0;
        for (const SpawData& spawn : spawner.m_SpawDatas) {
            gold += spawn.m_Money * spawn.m_Count;
            count += spawn.m_Count;
        }
        EXPECT_EQ(spawner.m_AllCount, count) << stage;
        // Stops the test here on an empty list, since front() and back() below would be undefined
        // on it.
        ASSERT_FALSE(spawner.m_SpawDatas.empty()) << stage;
        EXPECT_EQ(row.t_boss == 1, stage % 5 == 0) << stage;
        const auto boss = [](const SpawData& spawn) {
            return t_monsterBean::Require(spawn.m_MonsterCfgId).t_monster_type == static_cast<int>(MonsterType::Boss);
        };
        // A boss comes last, alone, and only on its stage.
        EXPECT_EQ(boss(spawner.m_SpawDatas.back()), row.t_boss == 1) << stage;
        // Together with the check on the last entry, a count of one proves that no earlier entry
        // is a boss. It counts spawn entries, not monsters.
        EXPECT_EQ(std::ranges::count_if(spawner.m_SpawDatas, boss), row.t_boss == 1 ? 1 : 0) << stage;
        EXPECT_GE(spawner.m_SpawDatas.front().m_StartTime, 3.f) << stage;
        if (stage <= 2) {
            EXPECT_EQ(gold, stage == 1 ? 18 : 15);
        }
    }
    EXPECT_TRUE(m_Log.Errors().empty());
}

} // namespace
} // namespace spire

namespace spire {
namespace {

class NormalBattleMapTest : public TablesTest {
protected:
    NormalBattleMapTest() {
        Scene::Create("stepper").AddComponent<CombatStepper>();
        // Keeps the function name, drops the argument and answers with an empty string. The
        // handler captures the fixture, which is why the destructor unregisters it.
        RenderAPI::GRenderEvent().OnCallFunction.Add(this, [this](const std::string& func, const std::string&) {
            m_Commands.push_back(func);
            return std::string();
        });
    }
    ~NormalBattleMapTest() override { RenderAPI::GRenderEvent().OnCallFunction.RemoveAll(this); }

    std::vector<std::string> m_Commands;
};

TEST_F(NormalBattleMapTest, TheSceneThatIsThereAlreadyIsAnnouncedOnceButNotForAReleasedBattle) {
    auto save = std::make_shared<save_all>();
    // Set before Init, so that the battle finds its scene already current and has nothing to load.
    IBattle::m_CurrentMapABName = NormalBattle::SceneOf(1);
    BattleManager::Init(save, BattleType::Normal);
    EXPECT_TRUE(m_Commands.empty());
    // Init itself announces nothing, as the check above shows; the command comes in a later frame,
    // so frames have to pass first.
    Wait(0.1);
    EXPECT_EQ(m_Commands, std::vector<std::string>{"StartGame"});

    // Released before its map was ready, the battle announces nothing, and the next one only itself.
    BattleManager::Destroy();
    // This battle is destroyed before a single frame runs. Had its pending announcement survived,
    // the list below would hold three entries instead of two.
    BattleManager::Init(save, BattleType::Normal);
    BattleManager::Destroy();
    BattleManager::Init(save, BattleType::Normal);
    Wait(0.1);
    EXPECT_EQ(m_Commands, (std::vector<std::string>{"StartGame", "StartGame"}));
    BattleManager::Destroy();
}

} // namespace
} // namespace spire
