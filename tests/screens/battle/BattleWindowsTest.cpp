/*
 * Opens the battle windows on a hand-made save and checks their timing, texts, toasts and effects
 * on that save. The fixture creates one battle, hands the same save to the battle and to the save
 * manager, and counts the starts of a stage through the global event. Tests write the state they
 * need straight into the save, open a window, let game time pass and then read the scene objects
 * or the save. Battle, battle type and play state are statics shared with the windows, so they
 * have to be set before a window reads them.
 */
#include "battle/driver/BattleManager.h"
#include "battle/mover/TowerMover.h"
#include "battle/placement/PlacementManager.h"
#include "config/GlobalSetting.h"
#include "config/TextId.h"
#include "config/rows/t_mapBean.h"
#include "framework/events/EventHF.h"
#include "framework/save/SaveManager.h"
#include "player/web/WebServerRequest.h"
#include "screens/battle/battle_main_wnd.h"
#include "screens/battle/battle_result_wnd.h"
#include "screens/battle/battle_start_wnd.h"
#include "screens/meta/rewards/item_get_wnd.h"
#include "screens/meta/rewards/new_area_unlock_wnd.h"
#include "ui/common/CommonUIManager.h"
#include "ui/common/TipCtrl.h"
#include "ui/common/WindowTest.h"
#include "ui/common/tip_wnd.h"

namespace spire {
namespace {

class BattleWindowsTest : public WindowTest {
protected:
    BattleWindowsTest() {
        // The stage logs of a started stage go nowhere, not to a server that happens to run on this machine.
        WebServerRequest::s_Url = "";
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        // Gets the same object as the battle, so what a test writes into m_Save is seen through
        // either of them.
        SaveManager::GetInstance().InitBattle(m_Save);
        BattleManager::m_BattleType = BattleType::Normal;
        m_Save->m_BattleData.m_Stage = m_Save->m_BattleData.m_MaxStage = 1;
        m_Save->m_TowerResearch.m_TowerBuildLevel = 1;
        EventHF::GetInstance().OnBattleStart.Add(this, [this] { ++m_Starts; });
    }
    ~BattleWindowsTest() override {
        // The event belongs to a singleton that outlives the fixture. Left in place, the handler
        // would count into a destroyed object at the next test's start.
        EventHF::GetInstance().OnBattleStart.RemoveAll(this);
        BattleManager::m_Battle = nullptr;
    }

    std::string TextIn(const WindowPtr& window, std::string_view name) const {
        return RenderAPI::GetText(In(window, name).GetComponent<Text>());
    }

    // Gives "" when no toast is up. The tip window has to exist already, which is why the tests
    // that read toasts call CommonUIManager::Init first.
    std::string LastToast() const {
        const auto& tips = tip_wnd::GetInstance()->m_Msgs->m_Tips;
        return tips.empty() ? "" : RenderAPI::GetText(tips.back().m_Text.Get());
    }

    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
    int m_Starts = 0;
};

TEST_F(BattleWindowsTest, ABossBannerLastsThreeSecondsWithoutANumberAndItsCloseStartsTheStage) {
    for (const auto& [stage, lasts, boss] : {std::tuple(4, 2.0, false), std::tuple(5, 3.0, true)}) {
        m_Save->m_BattleData.m_Stage = stage;
        // With the feature already open, stage 4 has no second banner to show, which would hold
        // back the start as in the next test.
        m_Save->m_FuncOpen[static_cast<int>(FuncId::金币)] = true;
        const int before = m_Starts;
        auto banner = Open<battle_start_wnd>();
        Wait(0.6);
        EXPECT_EQ(In(banner, "boss").IsActive(), boss) << stage;
        EXPECT_EQ(TextIn(banner, "stage").empty(), boss) << stage;
        // Together with the 0.6 above this looks at 1.4 seconds for stage 4 and 2.4 for stage 5,
        // when the banner is still up. The wait of 0.3 below brings it to 1.7 and 2.7, when it is
        // gone.
        Wait(lasts - 1.2);
        EXPECT_TRUE(banner->IsShown()) << stage;
        EXPECT_EQ(m_Starts, before);
        Wait(0.3);
        EXPECT_FALSE(banner->IsShown()) << stage;
        EXPECT_EQ(m_Starts, before + 1) << stage;
        EXPECT_TRUE(BattleManager::GetBattle()->IsBattleStart());
    }
}

TEST_F(BattleWindowsTest, AStageThatOpensAFeatureStartsOnlyOnceItsBannerHasFinished) {
    m_Save->m_BattleData.m_Stage = 4;
    auto banner = Open<battle_start_wnd>();
    // The same moment at which stage 4 has started in the test above. Here the feature is still
    // locked, so its own banner has opened instead and the start is still to come.
    Wait(1.7);
    EXPECT_FALSE(banner->IsShown());
    ASSERT_EQ(UIManager::GetWindow("func_open_wnd").size(), 1u);
    EXPECT_EQ(m_Starts, 0);
    EXPECT_FALSE(m_Save->IsOpenFunc(FuncId::金币));
    Wait(2.5);
    EXPECT_TRUE(m_Save->IsOpenFunc(FuncId::金币));
    EXPECT_EQ(m_Starts, 1);
    // The closed banner is hidden but stays in the manager's list, so front() still finds it.
    EXPECT_FALSE(UIManager::GetWindow("func_open_wnd").front()->IsShown());
}

TEST_F(BattleWindowsTest, ABoosterRunsThenCoolsDownAndSaysWhyItCannotBeUsed) {
    CommonUIManager::Init();
    m_Save->m_FuncOpen[static_cast<int>(FuncId::金币)] = true;
    auto hud = Open<battle_main_wnd>();
    Wait(0.6);
    const std::string time = "txtGainMoneyTime";
    EXPECT_EQ(TextIn(hud, time), "--:--:--");
    hud->OnAddGain();
    const Save_BattleData& data = m_Save->m_BattleData;
    // The settings are in seconds and the save counts in milliseconds. Both times are set at once:
    // the cooldown does not wait for the booster to end.
    EXPECT_EQ(data.m_DoubleMoneyLeftTime, Global::kDoubleMoneySeconds.Int() * 1000);
    EXPECT_EQ(data.m_DoubleMoneyCooldownTime, Global::kBoosterCooldownSeconds.Int() * 1000);
    // Both times are above zero now, and the toast names the running booster: that reason goes
    // before the cooldown.
    hud->OnAddGain();
    EXPECT_EQ(LastToast(), RenderAPI::GetTextByLanId(TextId::kBoosterRunning));

    m_Save->m_BattleData.m_DoubleMoneyLeftTime = 1000;
    Wait(0.6);
    // Holds only if the wait does not run the time down: 400 milliseconds left would already show
    // the placeholder.
    EXPECT_EQ(TextIn(hud, time), "<color=#ffffff>00:00:01</color>");
    // Whole seconds are shown, rounded down: 999 milliseconds are 0 seconds, which shows as the
    // placeholder and not as 00:00:00.
    m_Save->m_BattleData.m_DoubleMoneyLeftTime = 999;
    Wait(0.6);
    EXPECT_EQ(TextIn(hud, time), "--:--:--");
    // The running time has to be zero here, or the toast below would speak of the running booster
    // again.
    m_Save->m_BattleData.m_DoubleMoneyLeftTime = 0;
    m_Save->m_BattleData.m_DoubleMoneyCooldownTime = 4500;
    Wait(0.6);
    // 4500 milliseconds round down to 4.
    EXPECT_EQ(TextIn(hud, "txtGainCountdown0"), "4");
    hud->OnAddGain();
    EXPECT_EQ(LastToast(), RenderAPI::GetTextByLanId(TextId::kBoosterCooling));
}

TEST_F(BattleWindowsTest, BuyingWithoutGoldChangesNothingAndTheElitePurseServesAnEliteBattle) {
    CommonUIManager::Init();
    m_Save->m_BattleData.m_Money = 1;
    m_Save->m_BattleData.m_EliteMoney = 4321;
    auto hud = Open<battle_main_wnd>();
    hud->OnGetTower();
    EXPECT_EQ(LastToast(), RenderAPI::GetTextByLanId(TextId::kNotEnoughGold));
    EXPECT_EQ(m_Save->m_BattleData.m_Money, 1);
    EXPECT_EQ(TextIn(hud, "txtTotalMoney"), "1");
    BattleManager::m_BattleType = BattleType::Elite;
    // The shown purse is looked up again when the menu is shown: the elite 4321 reads "4.32K",
    // while the normal purse still holds 1.
    hud->ShowBuildTowerMenu();
    EXPECT_EQ(TextIn(hud, "txtTotalMoney"), "4.32K");
    BattleManager::m_BattleType = BattleType::Normal;
}

TEST_F(BattleWindowsTest, TheDevelopersShortcutGoesNoFurtherThanTheLastStage) {
    auto hud = Open<battle_main_wnd>();
    EXPECT_FALSE(In(hud, "btnTestBig").IsActive());
    // Called directly because the button for it is hidden, as checked above.
    hud->OnTestBig();
    EXPECT_EQ(m_Save->m_BattleData.m_Stage, t_mapBean::GetKeys().back());
    EXPECT_EQ(m_Save->m_BattleData.m_MaxStage, m_Save->m_BattleData.m_Stage);
    EXPECT_NE(t_mapBean::GetConfig(m_Save->m_BattleData.m_Stage), nullptr);
}

TEST_F(BattleWindowsTest, TheNextStageAnnouncesTheLastOfItsAreasThatIsNotOpenYet) {
    // Stage 10 opens areas 23 and 24.
    m_Save->m_BattleData.m_Stage = 9;
    // Opened only once. The loop changes the save under it and has the window work out the area
    // again.
    auto result = Open<battle_result_wnd>(nullptr, {std::string("true"), BattleType::Normal});
    // Pairs of the areas already open and the one expected. The higher id wins while it is locked,
    // so with 23 open it is 24, and with 24 open it falls back to 23. With both open INT_MIN
    // stands for none.
    for (const auto& [open, announced] : {std::pair(std::vector<int>{}, 24),
                                          {std::vector<int>{23}, 24},
                                          {std::vector<int>{24}, 23},
                                          {std::vector<int>{23, 24}, INT_MIN}}) {
        m_Save->m_AreaUnlock.m_AreaUnlockId.clear();
        for (const int area : open)
            m_Save->m_AreaUnlock.m_AreaUnlockId[area] = true;
        result->SetNewActiveArea();
        EXPECT_EQ(result->GetNewActiveArea(), announced);
    }
}

TEST_F(BattleWindowsTest, ABoxWhoseModelCannotLoadStillShowsItsCardsAndGrantsThemOnceAtTheClose) {
    int closes = 0;
    // Rewards are written as id+count, separated by bars. An id may come twice: 9002 adds up to 5
    // + 2 = 7 diamonds, and 9003 gives 10 supplies.
    auto box = Open<item_get_wnd>(nullptr, {std::string("boxes/no_such_box.jpg"), std::string("9002+5|9002+2|9003+10"),
                                            Action([&] { ++closes; })});
    Wait(2);
    ASSERT_TRUE(In(box, "btnClose2").IsActive());
    EXPECT_EQ(In(box, "Content").GetComponent<RectTransform>()->SizeDelta().y, 300);
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Pause);
    TapOn(In(box, "btnClose2"));
    EXPECT_EQ(m_Save->m_BattleData.m_Diamond, 7);
    EXPECT_EQ(m_Save->m_BattleData.m_Supplies, 10);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(box->IsShown());
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Play);
    // A second close of the closed box must not grant again, so the diamonds stay at 7.
    box->OnCloseWindow();
    EXPECT_EQ(m_Save->m_BattleData.m_Diamond, 7);
}

TEST_F(BattleWindowsTest, AnAreaPopupForNoKnownPositionClosesAtItsButtonAndTheChainGoesOn) {
    int closes = 0;
    // No area has the id 12345, so there is nothing to open on the map, yet the button must still
    // close the popup, run the callback and let the battle go on.
    auto popup = Open<new_area_unlock_wnd>(nullptr, {Action([&] { ++closes; }), 12345});
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Pause);
    TapOn(In(popup, "btnOk"));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Play);
}

// On the shipped map a locked fight position carries a padlock, so that it does not look like a free one; the padlock
// goes the moment the new-area popup opens the position, for good, and an elite battle, where all are open, shows
// none, but leaves the positions that no stage opened locked for the next normal battle.
TEST_F(BattleWindowsTest, ALockedFightPositionShowsAPadlockUntilThePopupOpensIt) {
    // Has to be in the save before OnLoadMap, so that the map comes up with 17 open and the others
    // locked.
    m_Save->m_AreaUnlock.m_AreaUnlockId[17] = true;
    IBattle& battle = *BattleManager::GetBattle();
    battle.m_PlacementManager = std::make_shared<PlacementManager>();
    battle.m_PlacementManager->OnCreate();
    battle.m_PlacementManager->OnLoadMap();
    battle.m_TowerMover = std::make_shared<TowerMover>();
    battle.m_TowerMover->Init();
    battle.m_TowerMover->OnLoadMap();
    const auto padlock = [&](int id) {
        const PlacementArea* area = battle.m_PlacementManager->GetPlacementArea(id);
        // A missing area or padlock is reported here. Without this the false returned below would
        // look like an open position to EXPECT_FALSE.
        EXPECT_TRUE(area && area->m_PadlockEff) << id;
        return area && area->m_PadlockEff && area->m_PadlockEff->IsActiveInScene();
    };
    EXPECT_FALSE(padlock(17));
    EXPECT_TRUE(padlock(18));
    EXPECT_TRUE(padlock(28));

    auto popup = Open<new_area_unlock_wnd>(nullptr, {Action(), 18});
    // The popup being open changes nothing yet: the position opens at the tap on the button.
    EXPECT_TRUE(padlock(18));
    TapOn(In(popup, "btnOk"));
    ASSERT_TRUE(StepUntil([&] { return !popup->IsShown(); }));
    EXPECT_FALSE(padlock(18));
    EXPECT_TRUE(battle.m_PlacementManager->GetPlacementArea(18)->m_WaitTowerEff->IsActiveInScene());
    EXPECT_TRUE(padlock(19));
    EXPECT_TRUE(m_Save->m_AreaUnlock.m_AreaUnlockId.contains(18));

    BattleManager::m_BattleType = BattleType::Elite;
    battle.m_PlacementManager->OnLoadMap();
    // The save lists only 17 and 18 as open, so the missing padlocks of the others come from the
    // battle type.
    for (int id = 17; id <= 28; ++id)
        EXPECT_FALSE(padlock(id)) << id;

    BattleManager::m_BattleType = BattleType::Normal;
    battle.m_PlacementManager->OnLoadMap();
    for (int id = 17; id <= 28; ++id) {
        const PlacementArea* area = battle.m_PlacementManager->GetPlacementArea(id);
        // 17 was opened at the start of the test and 18 by the popup. The elite load in between
        // must not have added the others.
        const bool open = id <= 18;
        EXPECT_EQ(padlock(id), !open) << id;
        EXPECT_EQ(area->m_Active, open) << id;
        EXPECT_EQ(area->m_WaitTowerEff->IsActiveInScene(), open) << id;
    }
}

// Kills that come close together would pile their tips up unreadably over the purse: their gold rises as one sum.
TEST_F(BattleWindowsTest, GoldGainedCloseTogetherRisesAsOneTipAndGoesAway) {
    auto hud = Open<battle_main_wnd>();
    SceneObject& original = In(hud, "txtAddMoney");
    SceneObject* parent = original.Parent();
    const auto tips = [&] {
        std::vector<std::string> texts;
        for (const auto& child : parent->Children())
            if (child.get() != &original && child->Name() == "txtAddMoney" && child->IsActive())
                texts.push_back(child->GetComponent<Text>()->GetText());
        return texts;
    };
    for (int kill = 0; kill < 10; ++kill)
        RenderAPI::GRenderEvent().OnGainCoinTip(1500);
    // Nothing shows right after the ten events, since the gold is first collected: 10 * 1500 =
    // 15000, which then rises as "+15.00K".
    EXPECT_THAT(tips(), testing::IsEmpty());
    Wait(0.45);
    EXPECT_THAT(tips(), testing::ElementsAre("+15.00K"));
    // Comes after the first sum is already on show, so it starts a tip of its own instead of
    // changing that one. Below a thousand the amount has no suffix.
    RenderAPI::GRenderEvent().OnGainCoinTip(700);
    Wait(0.4);
    EXPECT_THAT(tips(), testing::ElementsAre("+15.00K", "+700"));
    Wait(3);
    EXPECT_THAT(tips(), testing::IsEmpty());
}

} // namespace
} // namespace spire
