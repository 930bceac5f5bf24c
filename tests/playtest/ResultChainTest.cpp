#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "engine/io/Files.h"
#include "playtest/Options.h"
#include "playtest/Script.h"
#include "screens/tutorial/func_open_wnd.h"
#include "ui/windows/UIManager.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace spire {
namespace {

bool IsShown(std::string_view window) {
    return std::ranges::any_of(UIManager::GetWindow(window), [](const WindowPtr& open) { return open->IsShown(); });
}

Save_BattleData& Battle() {
    return BattleManager::GetBattle()->GetBattleData();
}

// Everything that a box can give: the three currencies besides gold, what the bag holds by item, and the owned
// towers with their stars.
std::map<std::string, int64_t> Holdings() {
    const save_all& save = BattleManager::GetBattle()->GetInputMessages();
    std::map<std::string, int64_t> held{{"diamond", save.m_BattleData.m_Diamond},
                                        {"supplies", save.m_BattleData.m_Supplies},
                                        {"medals", save.m_BattleData.m_Pieces}};
    for (const auto& [kind, items] : save.m_Bag.m_Items)
        for (const auto& item : items)
            if (item)
                held[Format("item {0}", item->m_CfgId)] += item->m_Count;
    for (const auto& [cfgId, tower] : save.m_CardData.m_TowerLevelInfo)
        held[Format("tower {0}", cfgId)] = tower ? tower->m_Star : 0;
    return held;
}

// Where in the chain that follows a won stage the game is closed.
enum class Point { Result, BoxOnTheMap, BoxWindow, AfterTheBox, Next };

constexpr Point kPoints[] = {Point::Result, Point::BoxOnTheMap, Point::BoxWindow, Point::AfterTheBox, Point::Next};

// A player wins a stage that gives a boss box and closes the game somewhere in what follows; at the next launch the
// win, the box and (for an elite stage) the spent ticket are there, each exactly once.
class ResultChainTest : public testing::Test {
protected:
    void Launch(const TempFolder& data) {
        m_Script = nullptr;
        m_Driver = nullptr;
        m_Driver = std::make_unique<Driver>(WithoutTutorial(data));
        m_Script = std::make_unique<Script>(*m_Driver, m_Out);
        m_Script->RunLine("enter");
    }

    void Quit() {
        m_Script = nullptr;
        m_Driver = nullptr;
    }

    // The stage is won as its last monster, a boss, falls.
    void Win() {
        m_Driver->WaitUntil([] { return BattleManager::GetBattle()->IsBattleStart(); }, 30, "the stage's start");
        DamageCal::m_LastDeadType = MonsterType::Boss;
        BattleManager::GetBattle()->BattleResult(true);
        m_Granted = Holdings();
    }

    // Goes on through the chain as a player does, as far as `point`.
    void PlayOnTo(Point point) {
        m_Driver->Step();
        if (point == Point::Result)
            return;
        // The box lands, and its button comes two seconds later.
        m_Script->RunLine("wait 5");
        if (point == Point::BoxOnTheMap)
            return;
        m_Script->RunLine("tap battle_main_wnd/m_btnGetAward");
        m_Script->RunLine("until item_get_wnd 10");
        if (point == Point::BoxWindow)
            return;
        m_Script->RunLine("wait 2");
        m_Script->RunLine("tap item_get_wnd/m_btnClose2");
        EXPECT_EQ(Holdings(), m_Granted) << "the box's window gave more";
        if (point == Point::AfterTheBox)
            return;
        // The windows of what the box unlocked, one after the other, until the chain has ended.
        m_Driver->WaitUntil(
            [this] {
                for (const std::string_view unlock : {"new_tower_unlock_wnd", "new_area_unlock_wnd"})
                    if (IsShown(unlock)) {
                        // Its button comes a moment after it.
                        try {
                            m_Script->RunLine(Format("tap {0}/m_btnOk", unlock));
                        } catch (const Failure&) {
                            m_Script->RunLine("wait 0.5");
                        }
                        return false;
                    }
                return IsShown("battle_start_wnd") || IsShown("elite_stage_select_wnd");
            },
            20, "the end of the chain");
    }

    // At the next launch the player is at stage 6, with what the box gave, once.
    void ExpectTheBossOfStage5WonOnce(const TempFolder& data) {
        Launch(data);
        EXPECT_EQ(std::pair(Battle().m_Stage, Battle().m_MaxStage), std::pair(6, 6));
        EXPECT_EQ(Holdings(), m_Granted);
        EXPECT_EQ(m_Driver->Errors(), std::vector<std::string>{});
        Quit();
    }

    std::ostringstream m_Out;
    std::unique_ptr<Driver> m_Driver;
    std::unique_ptr<Script> m_Script;
    std::map<std::string, int64_t> m_Granted;
};

TEST_F(ResultChainTest, AWonBossStageIsKeptWithItsBoxWhereverTheGameIsClosed) {
    for (const Point point : kPoints) {
        SCOPED_TRACE(static_cast<int>(point));
        const TempFolder data;
        Launch(data);
        // The boss of stage 5 was reached and is fought again.
        Battle().m_Stage = Battle().m_MaxStage = 5;
        const auto before = Holdings();
        Win();
        EXPECT_NE(m_Granted, before) << "the box gave nothing";
        PlayOnTo(point);
        if (point == Point::Next) {
            EXPECT_EQ(Battle().m_Stage, 6);
        }
        Quit();

        ExpectTheBossOfStage5WonOnce(data);
    }
}

// Killed, the game makes no final save: the next launch finds the file as the win left it, and settles the win
// there, so that the boss cannot be fought again for a second box.
TEST_F(ResultChainTest, AWonBossStageIsKeptWithItsBoxOnceWhenTheGameIsKilledInTheChain) {
    const TempFolder data;
    const std::string save = data.Path("windows/game_save.zeb");
    Launch(data);
    Battle().m_Stage = Battle().m_MaxStage = 5;
    Win();
    const std::string leftByAKill = data.Read("windows/game_save.zeb");
    Quit();
    ASSERT_TRUE(Files::Replace(save, leftByAKill));

    ExpectTheBossOfStage5WonOnce(data);
}

TEST_F(ResultChainTest, AWonEliteStageIsKeptWithItsBoxAndItsTicketWhereverTheGameIsClosed) {
    for (const Point point : kPoints) {
        SCOPED_TRACE(static_cast<int>(point));
        const TempFolder data;
        Launch(data);
        Battle().m_MaxStage = 20;
        BattleManager::GetBattle()->GetInputMessages().m_FuncOpen[static_cast<int>(FuncId::精英)] = true;
        const int tickets = Battle().m_EliteCount;
        m_Script->RunLine("wait 6");
        m_Script->RunLine("tap battle_stage_wnd/m_btnWorld");
        m_Script->RunLine("tap stage_select_wnd/m_btnElite");
        m_Script->RunLine("tap elite_stage_select_wnd/m_btnStage#0");
        m_Script->RunLine("tap elite_stage_info_wnd/m_btnFight");
        m_Driver->WaitUntil([] { return BattleManager::GetBattleType() == BattleType::Elite; }, 10, "the elite stage");
        const auto before = Holdings();
        Win();
        EXPECT_NE(m_Granted, before) << "the box gave nothing";
        PlayOnTo(point);
        if (point == Point::Next) {
            EXPECT_TRUE(IsShown("elite_stage_select_wnd"));
        }
        Quit();

        Launch(data);
        EXPECT_EQ(BattleManager::GetBattleType(), BattleType::Normal);
        EXPECT_EQ(std::pair(Battle().m_EliteStage, Battle().m_EliteCount), std::pair(2, tickets - 1));
        EXPECT_EQ(Holdings(), m_Granted);
        EXPECT_EQ(m_Driver->Errors(), std::vector<std::string>{});
        Quit();
    }
}

// A and D restart the stage as lost and as won for a developer, whose debug configuration switches the log on; for a
// player they are keys like any other.
TEST_F(ResultChainTest, TheDebugKeysRestartTheStageOnlyWhereTheDebugConfigurationIsOn) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        const TempFolder data;
        if (debug)
            data.Write("debug_config.json", std::string{1, 1, 0});
        Launch(data);
        // Before the start banner has closed, no stage is being fought.
        ASSERT_FALSE(BattleManager::GetBattle()->IsBattleStart());
        m_Script->RunLine("key d");
        EXPECT_EQ(Battle().m_Stage, debug ? 2 : 1);
        m_Script->RunLine("key a");
        EXPECT_EQ(Battle().m_Stage, 1);
        Quit();
    }
}

} // namespace
} // namespace spire
