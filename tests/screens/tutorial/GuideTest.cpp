#include "battle/driver/BattleManager.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementArea.h"
#include "battle/towers/Tower.h"
#include "config/Items.h"
#include "config/rows/t_mapBean.h"
#include "config/rows/t_towerUpBean.h"
#include "framework/events/EventHF.h"
#include "framework/save/SaveManager.h"
#include "growth/TowerGrowUpManager.h"
#include "meta/shop/ShopManager.h"
#include "meta/tasks/TaskManager.h"
#include "player/BagManager.h"
#include "screens/battle/battle_main_wnd.h"
#include "screens/battle/battle_right_wnd.h"
#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/GuideSteps.h"
#include "screens/tutorial/guide_wnd.h"
#include "ui/common/WindowTest.h"

namespace spire {
namespace {

class GuideTest : public WindowTest {
protected:
    GuideTest() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        BattleManager::m_Battle->m_TowerMover = std::make_shared<TowerMover>();
        SaveManager::GetInstance().InitBattle(m_Save);
        BattleManager::m_BattleType = BattleType::Normal;
        m_Save->m_BattleData.m_Stage = m_Save->m_BattleData.m_MaxStage = 1;
        m_Hud = Open<battle_main_wnd>();
        m_Guide.OnGuideStepFinishCall.Add(this, [this](int group, int id) { m_Finished.emplace_back(group, id); });
    }
    ~GuideTest() override {
        m_Guide.OnGuideStepFinishCall.RemoveAll(this);
        BattleManager::m_Battle = nullptr;
        BattleManager::m_PlayState = PlayState::Play;
    }

    std::shared_ptr<guide_wnd> Window() const {
        const auto windows = UIManager::GetWindow("guide_wnd");
        return windows.empty() ? nullptr : std::static_pointer_cast<guide_wnd>(windows.front());
    }

    // Queues a step on a button of the head-up display and waits until it is shown.
    void PointAt(int step, std::string_view button, bool pause = true) {
        m_Guide.Test(step / 100);
        ASSERT_TRUE(GuideSteps::PointAt(step, In(m_Hud, button).GetComponent<Button>(), pause));
        ASSERT_TRUE(StepUntil([&] { return Window() && !Window()->PointedAt().empty(); }));
    }

    static void ClosePopups() {
        for (const WindowPtr& window : std::vector(UIManager::GetOpenedList())) {
            if (window->GetWindowLayer() == WindowLayer::Popup)
                UIManager::CloseWindow(window);
        }
    }

    // Taps where the tutorial points, once it points; the step shown then.
    int FollowPointer() {
        EXPECT_TRUE(StepUntil([&] { return Window() && !Window()->PointedAt().empty(); })) << m_Guide.GetCurrentId();
        const int step = m_Guide.GetCurrentId();
        Shoot(Format("guide_{0}", step));
        const std::vector<Vec2> points = Window()->PointedAt();
        if (!points.empty())
            Tap(points.front() - Screen::Size() / 2.f);
        Wait(0.3);
        return step;
    }

    // The growth windows over a save with the first tower at level 1 and the build level given.
    void ReadyTheGrowth(int buildLevel) {
        TowerGrowUpManager::GetInstance().Init();
        TowerGrowUpManager::GetInstance().m_NeedUpdateTowers = false;
        m_Save->m_TowerResearch.m_TowerBuildLevel = buildLevel;
        m_Save->m_CardData.m_TowerLevelInfo[1001] =
            std::make_shared<Save_TowerLevelInfo>(Save_TowerLevelInfo{1, 1001, 1, 1});
    }

    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
    GuideManager& m_Guide = GuideManager::GetInstance();
    std::shared_ptr<battle_main_wnd> m_Hud;
    std::vector<std::pair<int, int>> m_Finished;
};

TEST_F(GuideTest, OnlyTheCurrentGroupsStepsAreQueuedOnceAndEachRowSaysWhatFollows) {
    m_Guide.Test(5);
    EXPECT_FALSE(m_Guide.AddStep(601));
    EXPECT_TRUE(m_Guide.AddStep(500));
    EXPECT_FALSE(m_Guide.AddStep(500));
    EXPECT_FALSE(m_Guide.AddStep(599));
    EXPECT_TRUE(m_Guide.AddStep(503));
    m_Guide.StartSteps();
    EXPECT_EQ(m_Guide.GetCurrentId(), 500);

    // 500 goes on to the queued step, saying nothing of an end.
    m_Guide.NextStep();
    EXPECT_EQ(m_Guide.GetCurrentId(), 503);
    EXPECT_TRUE(m_Finished.empty());
    // 503 saves the next group for a later run, and this run goes on in its own.
    m_Guide.NextStep();
    EXPECT_EQ(m_Guide.GetCurrentId(), GuideManager::kNoStep);
    EXPECT_EQ(m_Save->m_BaseData.m_GuideGroup, 6);
    EXPECT_EQ(m_Guide.GetCurGroup(), 5);
    EXPECT_EQ(m_Finished, (std::vector<std::pair<int, int>>{{5, 503}}));
    // 504 moves on to group 6 without saving it again; 602 ends group 6 and saves 7.
    m_Save->m_BaseData.m_GuideGroup = 5;
    ASSERT_TRUE(m_Guide.AddStep(504));
    m_Guide.StartSteps();
    m_Guide.NextStep();
    EXPECT_EQ(m_Guide.GetCurGroup(), 6);
    EXPECT_EQ(m_Save->m_BaseData.m_GuideGroup, 5);
    ASSERT_TRUE(m_Guide.AddStep(602));
    m_Guide.StartSteps();
    m_Guide.StepEnd(601);
    EXPECT_EQ(m_Guide.GetCurrentId(), 602);
    m_Guide.StepEnd(602);
    EXPECT_EQ(m_Guide.GetCurGroup(), 7);
    EXPECT_EQ(m_Save->m_BaseData.m_GuideGroup, 7);
    EXPECT_EQ(m_Finished.back(), std::pair(6, 602));

    // The next run resumes at the saved group, or at the server's when that is further.
    m_Guide.Init("0", 0);
    EXPECT_EQ(m_Guide.GetCurGroup(), 7);
    m_Guide.Init("0", 9);
    EXPECT_EQ(m_Guide.GetCurGroup(), 9);
    // Switched off, the tutorial takes nothing.
    m_Guide.SetEnable(false);
    EXPECT_FALSE(m_Guide.AddStep(900));
}

TEST_F(GuideTest, OnlyATapOnTheTargetGoesThroughAndFiveMissesOfferTheSkip) {
    PointAt(500, "btnShop");
    const auto guide = Window();
    const Vec2 beside = MiddleOf(In(m_Hud, "btnTower"));
    for (int miss = 1; miss <= 4; ++miss)
        Tap(beside);
    EXPECT_FALSE(guide->IsSkipShown());
    EXPECT_TRUE(UIManager::GetWindow("full_window_wnd").empty());
    Tap(beside);
    EXPECT_TRUE(guide->IsSkipShown());

    TapOn(In(m_Hud, "btnShop"));
    EXPECT_EQ(m_Guide.GetCurrentId(), GuideManager::kNoStep);
    EXPECT_TRUE(guide->PointedAt().empty());
    // The tap reached the button, which opened the shop.
    EXPECT_TRUE(StepUntil([] { return !UIManager::GetWindow("shop_wnd").empty(); }));
}

// The smallest box around an object of the interface, in the space of the world.
std::pair<Vec3, Vec3> BoundsOf(const SceneObject& object) {
    const std::array<Vec3, 4> corners = object.GetComponent<RectTransform>()->WorldCorners();
    Vec3 low = corners[0], high = corners[0];
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high};
}

TEST_F(GuideTest, TheArrowAndTheRingLeaveTheButtonsLabelInSight) {
    PointAt(0, "btnGetTower");
    const auto [low, high] = BoundsOf(In(m_Hud, "btnGetTower"));
    const SceneObject& arrow = In(Window(), "img_arrow2");
    ASSERT_TRUE(arrow.IsActiveInScene());
    const SceneObject& ring = In(Window(), "img_circle");
    // Over a whole bounce the arrow stays beside the button, never on it, and the ring, however it shrinks, goes
    // round the button's middle rather than across its label.
    for (int look = 0; look < 12; ++look) {
        const auto [arrowLow, arrowHigh] = BoundsOf(arrow);
        EXPECT_TRUE(arrowLow.y >= high.y || arrowHigh.y <= low.y) << look;
        const auto [ringLow, ringHigh] = BoundsOf(ring);
        EXPECT_GE(ringHigh.y - ringLow.y, high.y - low.y) << look;
        Wait(0.1);
    }
}

TEST_F(GuideTest, SkippingEndsTheGroupFreesTheTowersAndLetsTheBattleGoOn) {
    TowerMover& mover = *TowerMover::Current();
    m_Guide.Test(1);
    BattleManager::Pause();
    ASSERT_TRUE(GuideSteps::PointAt(100, In(m_Hud, "btnGetTower").GetComponent<Button>(), true));
    ASSERT_TRUE(m_Guide.AddStep(103, [](GuideStep& step) { step.OnBeforeGuideCall = nullptr; }));
    mover.m_GuideStartAreaId = 0;
    mover.m_GuideEndAreaId = 1;
    ASSERT_TRUE(StepUntil([&] { return !Window()->PointedAt().empty(); }));
    for (int miss = 0; miss < guide_wnd::kMissesBeforeSkip; ++miss)
        Tap(MiddleOf(In(m_Hud, "btnTower")));
    TapOn(In(Window(), "btnJump"));

    EXPECT_EQ(m_Guide.GetCurrentId(), GuideManager::kNoStep);
    EXPECT_EQ(m_Guide.QueuedSteps(), 0u);
    EXPECT_EQ(m_Guide.GetCurGroup(), 2);
    EXPECT_EQ(m_Save->m_BaseData.m_GuideGroup, 2);
    EXPECT_EQ(mover.m_GuideStartAreaId, PlacementArea::kNoTower);
    EXPECT_EQ(mover.m_GuideEndAreaId, PlacementArea::kNoTower);
    EXPECT_EQ(BattleManager::GetPlayState(), PlayState::Play);
    EXPECT_TRUE(m_Finished.empty());
    Wait(1);
    EXPECT_TRUE(Window()->PointedAt().empty());

    // Under a window that holds the battle, the battle stays held, and goes on once the window has closed, though
    // the window itself never resumes it.
    PointAt(500, "btnShop");
    UIManager::OpenWindow("battle_more_wnd");
    ASSERT_TRUE(StepUntil([] { return !UIManager::GetWindow("battle_more_wnd").empty(); }));
    m_Guide.JumpStep();
    Wait(0.5);
    EXPECT_EQ(BattleManager::GetPlayState(), PlayState::Pause);
    UIManager::CloseWindow("battle_more_wnd");
    EXPECT_TRUE(StepUntil([] { return BattleManager::GetPlayState() == PlayState::Play; }));
}

TEST_F(GuideTest, AStepOnABattleButtonWaitsForTheWindowsOverTheBattleToClose) {
    m_Save->m_FuncOpen[static_cast<int>(FuncId::金币)] = true;
    m_Guide.Test(3);
    UIManager::OpenWindow("battle_more_wnd");
    ASSERT_TRUE(StepUntil([] { return !UIManager::GetWindow("battle_more_wnd").empty(); }));
    GuideSteps::Check(0);
    Wait(0.5);
    EXPECT_EQ(m_Guide.GetCurrentId(), GuideManager::kNoStep);
    EXPECT_TRUE(Window() == nullptr || Window()->PointedAt().empty());
    EXPECT_EQ(BattleManager::GetPlayState(), PlayState::Play);

    UIManager::CloseWindow("battle_more_wnd");
    ASSERT_TRUE(StepUntil([&] { return m_Guide.GetCurrentId() == 300; }));
    EXPECT_EQ(BattleManager::GetPlayState(), PlayState::Pause);
}

TEST_F(GuideTest, ANoteThatTheScreensEdgeWouldCutGoesToTheOtherSideOfItsButton) {
    // Step 300's note stands above its button; this one is at the top of the screen.
    SceneObject& button =
        Build(R"(<rect size="120 80" anchor="top" pos="0 -60"><Image/><Button/></rect>)", &In(m_Hud, "WindowContent"));
    m_Guide.Test(3);
    ASSERT_TRUE(m_Guide.AddStep(300, [&](GuideStep& step) { step.m_Target0 = &button; }));
    m_Guide.StartSteps();
    ASSERT_TRUE(StepUntil([&] { return !Window()->PointedAt().empty(); }));
    Wait(0.3);
    const auto [screenLow, screenHigh] = BoundsOf(In(Window(), "WindowContent"));
    const auto [low, high] = BoundsOf(In(Window(), "imgDesc"));
    const auto [buttonLow, buttonHigh] = BoundsOf(button);
    EXPECT_GE(low.y, screenLow.y);
    EXPECT_LE(high.y, screenHigh.y);
    EXPECT_GE(low.x, screenLow.x);
    EXPECT_LE(high.x, screenHigh.x);
    EXPECT_LE(high.y, buttonLow.y);
    // The arrow that goes with it, between the two.
    const SceneObject& arrow = In(Window(), "img_arrow");
    EXPECT_TRUE(arrow.IsActiveInScene());
    EXPECT_FALSE(In(Window(), "img_arrow2").IsActiveInScene());
    const auto [arrowLow, arrowHigh] = BoundsOf(arrow);
    EXPECT_GE(arrowLow.y, high.y);
    EXPECT_LE(arrowHigh.y, buttonLow.y);
}

TEST_F(GuideTest, AStepWhoseTargetHasGoneKeepsItsHoleAndCanStillBeSkipped) {
    SceneObject& button = Build(R"(<rect size="120 80"><Image/><Button/></rect>)", &In(m_Hud, "WindowContent"));
    m_Guide.Test(3);
    ASSERT_TRUE(m_Guide.AddStep(
        300, [&](GuideStep& step) { step.m_Target0 = &button; }, true));
    m_Guide.StartSteps();
    ASSERT_TRUE(StepUntil([&] { return !Window()->PointedAt().empty(); }));
    const std::vector<Vec2> before = Window()->PointedAt();
    Scene::Destroy(&button);
    Wait(0.5);
    EXPECT_EQ(Window()->PointedAt(), before);
    m_Guide.JumpStep();
    EXPECT_EQ(m_Guide.GetCurGroup(), 4);
}

TEST_F(GuideTest, AFeatureStepWaitsForItsGroupAndAPausingStepThatCannotBeQueuedLeavesTheBattleRunning) {
    m_Save->m_FuncOpen[static_cast<int>(FuncId::金币)] = true;
    m_Guide.Test(2);
    GuideSteps::Check(0);
    EXPECT_EQ(m_Guide.GetCurrentId(), GuideManager::kNoStep);
    EXPECT_EQ(BattleManager::GetPlayState(), PlayState::Play);
    // A step without a row is refused before the battle is held for it.
    m_Guide.Test(3);
    EXPECT_FALSE(GuideSteps::PointAt(399, In(m_Hud, "btnGain").GetComponent<Button>(), true));
    EXPECT_EQ(BattleManager::GetPlayState(), PlayState::Play);

    // Its group come, a feature that opened before is pointed at all the same, and the battle waits.
    m_Guide.Test(3);
    GuideSteps::Check(0);
    EXPECT_EQ(m_Guide.GetCurrentId(), 300);
    EXPECT_EQ(BattleManager::GetPlayState(), PlayState::Pause);
    ASSERT_TRUE(StepUntil([&] { return !Window()->PointedAt().empty(); }));
    TapOn(In(m_Hud, "btnGain"));
    EXPECT_EQ(m_Guide.GetCurGroup(), 4);
    EXPECT_EQ(BattleManager::GetPlayState(), PlayState::Play);

    // The chips' lesson, which no feature starts, gives way to the special tower's.
    m_Guide.Test(12);
    GuideSteps::Check(0);
    EXPECT_EQ(m_Guide.GetCurGroup(), 12);
    m_Save->m_FuncOpen[static_cast<int>(FuncId::特殊塔)] = true;
    GuideSteps::Check(static_cast<int>(FuncId::特殊塔));
    EXPECT_EQ(m_Save->m_BaseData.m_GuideGroup, 13);
    EXPECT_EQ(m_Guide.GetCurrentId(), 1300);
}

TEST_F(GuideTest, StageThreesLessonCanAlwaysPayForTheTowerItAsksFor) {
    // The gold of stage 2 spent and no tower left idle: the Build button is the only one open.
    m_Save->m_BattleData.m_Stage = 3;
    m_Save->m_BattleData.m_Money = 0;
    m_Guide.Test(2);
    const Component* build = In(m_Hud, "btnGetTower").GetComponent<Button>();
    GuideSteps::RunStageTutorial(3, build, [this] { return m_Hud->HasMoneyGetTower(); });
    EXPECT_EQ(m_Guide.GetCurrentId(), 200);
    EXPECT_EQ(m_Save->m_BattleData.m_Money, Tower::GetCost());
    EXPECT_TRUE(m_Hud->HasMoneyGetTower());
    // A purse that holds more is left as it is.
    m_Save->m_BattleData.m_Money = 40;
    m_Guide.Test(2);
    GuideSteps::RunStageTutorial(3, build, [this] { return m_Hud->HasMoneyGetTower(); });
    EXPECT_EQ(m_Save->m_BattleData.m_Money, 40);
}

// Each group points at a feature that has opened by then, and opens in the order of the groups.
TEST_F(GuideTest, TheStagesOpenTheFeaturesInTheOrderOfTheirLessons) {
    const std::vector<std::pair<FuncId, int>> lessons = {
        {FuncId::金币, 3}, {FuncId::炮塔, 4},  {FuncId::商店, 5},  {FuncId::自动合成, 7}, {FuncId::攻速, 8},
        {FuncId::签到, 9}, {FuncId::技能, 10}, {FuncId::科技, 11}, {FuncId::特殊塔, 13},  {FuncId::日常, 14},
    };
    std::map<FuncId, int> opensAt;
    for (const int stage : t_mapBean::GetKeys()) {
        const int feature = t_mapBean::Require(stage).t_active_func;
        if (feature != 0)
            opensAt.emplace(static_cast<FuncId>(feature), stage);
    }
    int previous = 0;
    for (const auto& [feature, group] : lessons) {
        SCOPED_TRACE(Format("group {0}", group));
        ASSERT_TRUE(opensAt.contains(feature));
        EXPECT_GE(opensAt[feature], previous);
        previous = opensAt[feature];
    }
}

TEST_F(GuideTest, TheShopsLessonLeadsThroughTheFreeBoxAndBackToTheTowers) {
    ShopManager::Init(true);
    m_Save->m_FuncOpen[static_cast<int>(FuncId::商店)] = true;
    m_Save->m_FuncOpen[static_cast<int>(FuncId::炮塔)] = true;
    m_Guide.Test(5);
    EventHF::GetInstance().OnFuncOpen(static_cast<int>(FuncId::商店));
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        shown.push_back(FollowPointer());
        // The box takes its time to open before it can be closed.
        Wait(shown.back() == 502 ? 2.5 : 0.5);
    }
    EXPECT_EQ(shown, (std::vector<int>{500, 501, 502, 503, 504}));
    EXPECT_TRUE(UIManager::GetWindow("shop_wnd").empty() || !UIManager::GetWindow("shop_wnd").front()->IsShown());
    EXPECT_GT(ShopManager::GetGoodsData(ShopManager::GetGoodsListByType(ShopManager::GOOD_TYPE::BOX).at(2))->m_FreeCd,
              0);
    // Group 6 comes at once, on the towers' button.
    EXPECT_EQ(m_Guide.GetCurGroup(), 6);
    EXPECT_EQ(m_Save->m_BaseData.m_GuideGroup, 6);
    EXPECT_EQ(m_Guide.GetCurrentId(), 600);
}

TEST_F(GuideTest, TheGrowthLessonsRaiseTheBuildLevelAndAStarOfTheFirstTower) {
    ReadyTheGrowth(1);
    // What the first boss box and the shop's free box give.
    BagManager::AddItem(ItemType::p炮塔建造等级, ItemId::kBuildLevelMaterial, 3);
    BagManager::AddItem(ItemType::p炮塔卡片, 1001, t_towerUpBeanHF::Require(100101).t_tower_use);
    m_Save->m_BattleData.m_Supplies = 1000;
    m_Save->m_FuncOpen[static_cast<int>(FuncId::炮塔)] = true;

    m_Guide.Test(4);
    EventHF::GetInstance().OnFuncOpen(static_cast<int>(FuncId::炮塔));
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(FollowPointer());
    EXPECT_EQ(m_Save->m_TowerResearch.m_TowerBuildLevel, 2);
    EXPECT_EQ(m_Guide.GetCurGroup(), 5);

    // The shop's lesson ends by handing over to group 6, which starts on the head-up display.
    ClosePopups();
    Wait(0.5);
    m_Guide.Test(6);
    GuideSteps::Check(0);
    for (int i = 0; i < 3; ++i)
        shown.push_back(FollowPointer());
    EXPECT_EQ(shown, (std::vector<int>{400, 401, 402, 600, 601, 602}));
    EXPECT_EQ(m_Save->m_CardData.m_TowerLevelInfo[1001]->m_Star, 2);
    EXPECT_EQ(m_Guide.GetCurGroup(), 7);
    EXPECT_EQ(m_Save->m_BaseData.m_GuideGroup, 7);
    TowerGrowUpManager::GetInstance().Destroy();
}

TEST_F(GuideTest, AGrowthLessonWhoseGiftIsSpentAlreadyHandsOverToTheNextGroup) {
    // The build level raised before the lesson's last step, then the game restarted: nothing is left to pay with.
    ReadyTheGrowth(2);
    m_Save->m_FuncOpen[static_cast<int>(FuncId::炮塔)] = true;
    m_Save->m_BaseData.m_GuideGroup = 4;
    m_Guide.Test(4);
    EventHF::GetInstance().OnFuncOpen(static_cast<int>(FuncId::炮塔));
    EXPECT_EQ(FollowPointer(), 400);
    EXPECT_EQ(FollowPointer(), 401);
    Wait(0.5);
    EXPECT_EQ(m_Guide.GetCurGroup(), 5);
    EXPECT_EQ(m_Save->m_BaseData.m_GuideGroup, 5);
    EXPECT_EQ(m_Guide.GetCurrentId(), GuideManager::kNoStep);
    TowerGrowUpManager::GetInstance().Destroy();
}

TEST_F(GuideTest, TheSignInAndTaskLessonsGoThroughTheMoreMenu) {
    TaskManager::Init(true);
    m_Save->m_FuncOpen[static_cast<int>(FuncId::签到)] = true;
    m_Save->m_FuncOpen[static_cast<int>(FuncId::日常)] = true;
    auto right = Open<battle_right_wnd>();
    m_Guide.Test(9);
    GuideSteps::Check(0);
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i)
        shown.push_back(FollowPointer());
    EXPECT_EQ(m_Guide.GetCurGroup(), 10);
    EXPECT_EQ(m_Save->m_SignData.m_Count, 1) << "the lesson's tap claimed the day";

    ClosePopups();
    Wait(2);
    m_Guide.Test(14);
    GuideSteps::Check(0);
    for (int i = 0; i < 2; ++i)
        shown.push_back(FollowPointer());
    EXPECT_EQ(shown, (std::vector<int>{900, 901, 902, 1400, 1401}));
    EXPECT_TRUE(StepUntil([] { return !UIManager::GetWindow("dialy_wnd").empty(); }));
    EXPECT_EQ(m_Save->m_BaseData.m_GuideGroup, GuideManager::kEndGroup);
}

} // namespace
} // namespace spire
