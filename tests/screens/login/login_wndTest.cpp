#include "screens/login/login_wnd.h"

#include "battle/driver/BattleManager.h"
#include "config/GlobalSetting.h"
#include "engine/io/Preferences.h"
#include "framework/platform/MonoTool.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SaveManager.h"
#include "player/web/WebServerRequest.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

// Entering the game without its window: the rules of the save and of entering once.
class login_wndTest : public TablesTest {
protected:
    login_wndTest() {
        AskNoServer();
        s_Created = 0;
        m_Normal = BattleManager::RegisterKind(BattleType::Normal, [] {
            ++s_Created;
            return std::unique_ptr<IBattle>(new IBattle);
        });
    }
    ~login_wndTest() override { BattleManager::RegisterKind(BattleType::Normal, m_Normal); }

    // Entering asks for a player id, of no server that happens to run on this machine. Once a run.
    static void AskNoServer() { WebServerRequest::s_Url = ""; }

    static std::string SavePath() { return MonoTool::GetPersistentPath() + std::string(login_wnd::kSaveFileName); }

    static inline int s_Created = 0;
    BattleManager::Creator m_Normal = nullptr;
};

TEST_F(login_wndTest, ANewPlayerStartsWithOneTowerOnTheFirstStageAndTheStartingGold) {
    const auto save = login_wnd::NewPlayerSave();
    const Save_BattleData& battle = save->m_BattleData;
    EXPECT_EQ(battle.m_Money, Global::kStartingGold.Int());
    EXPECT_EQ(std::tuple(battle.m_Stage, battle.m_MaxStage, battle.m_EliteStage, battle.m_EliteMaxStage),
              std::tuple(1, 1, 1, 1));
    EXPECT_EQ(battle.m_EliteCount, Global::kEliteAttempts.Int());
    EXPECT_TRUE(battle.m_BattleToken.starts_with("id_0_r_"));
    ASSERT_FALSE(battle.m_WorldSkillData.empty());
    EXPECT_EQ(battle.m_WorldSkillActiveId, battle.m_WorldSkillData.front()->m_CfgId);
    EXPECT_EQ(battle.m_WorldSkillCharges.size(), battle.m_WorldSkillData.size());
    EXPECT_EQ(save->m_TowerResearch.m_IdleAreaCount, 1);

    ASSERT_EQ(save->m_CardData.m_TowerLevelInfo.size(), 1u);
    const Save_TowerLevelInfo& tower = *save->m_CardData.m_TowerLevelInfo.at(1001);
    EXPECT_EQ(std::tuple(tower.m_CfgId, tower.m_Level, tower.m_Star, tower.m_Active), std::tuple(1001, 1, 1, 1));
    EXPECT_NE(save->m_SignData.m_ConfigId, 0);
}

TEST_F(login_wndTest, EliteAttemptsComeBackOnTheFirstEntryOfALaterUtcDay) {
    constexpr int64_t kMidnight = 1798502400; // a multiple of a day
    struct Case {
        int64_t lastPlay, now;
        bool refilled;
    };
    for (const Case& test : {Case{kMidnight - 60, kMidnight + 60, true}, Case{kMidnight + 60, kMidnight + 86340, false},
                             Case{0, kMidnight, false}}) {
        save_all save;
        save.m_BaseData.m_LastPlayTime = test.lastPlay;
        save.m_BattleData.m_EliteCount = 0;
        login_wnd::InitResetSaveData(save, test.now);
        EXPECT_EQ(save.m_BattleData.m_EliteCount, test.refilled ? Global::kEliteAttempts.Int() : 0) << test.lastPlay;
    }
}

TEST_F(login_wndTest, TheGameIsEnteredOnceOnTheSaveThatWasThere) {
    // Two daily tasks and the head of a chain of achievements.
    Patch("t_taskBean", "1,1,10,0,0,303,0,5,9002,10\n2,1,10,0,0,305,0,5,9002,10\n10,2,0,0,0,301,0,3,9002,10\n");
    LaunchWithTables().OrThrow();
    AskNoServer();
    save_all stored;
    stored.m_BattleData.m_Stage = 3;
    stored.m_BattleData.m_Diamond = 77;
    Files::Replace(SavePath(), SaveFile::Encode(stored)).OrThrow();

    int scenes = 0;
    login_wnd::m_EnterScene = [&] { ++scenes; };
    const auto window = std::make_shared<login_wnd>();
    window->OnClickGoBattle();
    // The start button and a late restriction reply may both ask.
    window->OnClickGoBattle();
    login_wnd::m_EnterScene = nullptr;

    EXPECT_EQ(s_Created, 1);
    EXPECT_EQ(scenes, 1);
    ASSERT_NE(login_wnd::m_BattleInputMessages, nullptr);
    EXPECT_EQ(login_wnd::m_BattleInputMessages->m_BattleData.m_Diamond, 77);
    EXPECT_EQ(&BattleManager::m_Battle->GetInputMessages(), login_wnd::m_BattleInputMessages.get());
    EXPECT_EQ(login_wnd::m_BattleInputMessages->m_BaseData.m_LastPlayTime, static_cast<int64_t>(kLaunchTime));
    EXPECT_TRUE(Preferences::HasKey("ever_login"));
    // A returning player gets the day's draw, but no chain of achievements that a new one would.
    const auto& tasks = login_wnd::m_BattleInputMessages->m_TaskDataList.m_TaskList;
    EXPECT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks.count(10), 0u);
}

TEST_F(login_wndTest, AnUnreadableSaveIsSetAsideAndANewGameBegins) {
    Files::Replace(SavePath(), "not a save").OrThrow();
    std::make_shared<login_wnd>()->OnClickGoBattle();
    ASSERT_NE(login_wnd::m_BattleInputMessages, nullptr);
    EXPECT_EQ(login_wnd::m_BattleInputMessages->m_BattleData.m_Stage, 1);
    EXPECT_EQ(m_Data.Read("windows/game_save.zeb.unreadable"), "not a save");
    // The new save goes to the file at the next write, and the old one is still kept aside.
    SaveManager::GetInstance().SaveDataManual();
    EXPECT_EQ(m_Data.Read("windows/game_save.zeb.unreadable"), "not a save");
    EXPECT_TRUE(SaveManager::GetInstance().LoadSaveData());
}

} // namespace
} // namespace spire
