/*
 * Checks what the game scene procedure decides from the save between Init and UnInit: whether time
 * away earns an offline award, and whether a tutorial stage starts without towers. The battle held
 * by BattleManager and the tests share one save object, so a test edits the save and then looks at
 * the procedure's answer. The tower question goes through RenderEvent, and a yes also empties the
 * tower list.
 */
#include "app/procedures/CGamePro_Scene.h"

#include "battle/driver/BattleManager.h"
#include "config/GlobalSetting.h"
#include "framework/events/RenderEvent.h"
#include "screens/tutorial/GuideManager.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

class CGamePro_SceneTest : public TablesTest {
protected:
    CGamePro_SceneTest() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
    }

    const std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
    CGamePro_Scene m_Scene;
};

TEST_F(CGamePro_SceneTest, OfflineIncomeWaitsForMoreThanTheSettingsSecondsAway) {
    const auto now = static_cast<int64_t>(kLaunchTime);
    const int least = Global::kOfflineMinSeconds.Int();
    struct Case {
        int64_t lastOnline;
        bool award;
    };
    // A last time of 0 earns nothing, however long ago that is. The limit itself is not enough:
    // exactly `least` seconds away gives no award, one second more does.
    for (const Case& test : {Case{0, false}, Case{now - least, false}, Case{now - least - 1, true}}) {
        m_Save->m_BaseData.m_LastOnlineTime = test.lastOnline;
        CGamePro_Scene scene;
        scene.Init();
        EXPECT_EQ(scene.HasOutLineAward(), test.award) << test.lastOnline;
        scene.UnInit();
    }
}

TEST_F(CGamePro_SceneTest, OnlyTheTutorialsFirstTwoStagesStartWithoutTowers) {
    m_Save->m_CardData.m_TowerSceneInfo.push_back(std::make_shared<Save_TowerSceneInfo>());
    m_Scene.Init();
    // Whatever group is asked about, the answer is the same; and without the tutorial it is always no.
    EXPECT_FALSE(RenderEvent::GetInstance().IsGuideGroup(0));
    EXPECT_EQ(m_Save->m_CardData.m_TowerSceneInfo.size(), 1u);

    GuideManager::GetInstance().SetEnable(true);
    struct Case {
        int stage, group;
        bool empty;
    };
    // Yes needs both numbers to fit: stage 1 with group 0, or stage 2 with group 1. Stage 2 with
    // group 0 and stage 3 with group 1 keep their towers.
    for (const Case& test : {Case{1, 0, true}, Case{2, 1, true}, Case{2, 0, false}, Case{3, 1, false}}) {
        // Filled afresh for each case, since a yes in the case before has emptied it.
        m_Save->m_CardData.m_TowerSceneInfo = {std::make_shared<Save_TowerSceneInfo>()};
        m_Save->m_BaseData.m_GuideGroup = test.group;
        struct StageBattle : IBattle {
            int stage;
            int GetCurStage() override { return stage; }
        };
        auto battle = std::make_unique<StageBattle>();
        battle->stage = test.stage;
        battle->OnCreate(m_Save);
        BattleManager::m_Battle = std::move(battle);
        EXPECT_EQ(RenderEvent::GetInstance().IsGuideGroup(1), test.empty) << test.stage;
        EXPECT_EQ(m_Save->m_CardData.m_TowerSceneInfo.empty(), test.empty) << test.stage;
    }
    m_Scene.UnInit();
    EXPECT_FALSE(RenderEvent::GetInstance().IsGuideGroup(0)) << "the answer goes with the procedure";
}

} // namespace
} // namespace spire
