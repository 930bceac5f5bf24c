/*
 * Opens the tower growth windows over a save built in memory, taps their buttons, and checks the
 * windows' texts against what the taps did to the save. The battle, the SaveManager and the tests
 * share that one save, so a test prepares records, cards and supplies in it first, opens a window
 * second, and reads the outcome from the same objects. Expected prices mostly come from the config
 * tables, so those checks follow the tables. The managers involved are static or singletons, which
 * is why the fixture sets them up and puts them back around each test.
 */
#include "battle/driver/BattleManager.h"
#include "battle/placement/PlacementManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "battle/towers/Tower.h"
#include "config/TextId.h"
#include "config/rows/t_towerUpBean.h"
#include "framework/save/SaveManager.h"
#include "growth/TowerGrowUpManager.h"
#include "player/BagManager.h"
#include "screens/growth/build/tower_build_wnd.h"
#include "screens/growth/tower/tower_growup_wnd.h"
#include "screens/growth/tower/tower_star_wnd.h"
#include "ui/common/CommonUIManager.h"
#include "ui/common/TipCtrl.h"
#include "ui/common/WindowTest.h"
#include "ui/common/tip_wnd.h"

namespace spire {
namespace {

class GrowthWindowsTest : public WindowTest {
protected:
    GrowthWindowsTest() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        BattleManager::m_BattleType = BattleType::Normal;
        m_Save->m_TowerResearch.m_TowerBuildLevel = 1;
        TowerGrowUpManager::GetInstance().Init();
        // Cleared after Init so that a test that finds the flag raised knows it was raised during
        // the test.
        TowerGrowUpManager::GetInstance().m_NeedUpdateTowers = false;
        CommonUIManager::Init();
    }
    // m_SupplyUseSub and m_Battle are static and would outlive the test: a price cut of 0.1 left
    // behind here would change the prices that later tests expect.
    ~GrowthWindowsTest() override {
        CommonUIManager::Destroy();
        KeJiBuffManager::m_SupplyUseSub = 0;
        TowerGrowUpManager::GetInstance().Destroy();
        BattleManager::m_Battle = nullptr;
    }

    // Puts a fresh record in the save, replacing one with the same id, and hands back that same
    // object, so a test sees what a window writes to it. Mind the order: star comes before active
    // in the parameters but after it in the initializer, so Own(1001, 9, 1) stores {1, 1001, 1,
    // 9}.
    std::shared_ptr<Save_TowerLevelInfo> Own(int cfgId, int star, int active) {
        auto& record = m_Save->m_CardData.m_TowerLevelInfo[cfgId];
        record = std::make_shared<Save_TowerLevelInfo>(Save_TowerLevelInfo{1, cfgId, active, star});
        return record;
    }

    // The newest tip stands at the back of the list. Without a tip the result is an empty string,
    // so a comparison with an expected text fails instead of reading from an empty list.
    std::string LastToast() const {
        const auto& tips = tip_wnd::GetInstance()->m_Msgs->m_Tips;
        return tips.empty() ? "" : RenderAPI::GetText(tips.back().m_Text.Get());
    }

    // Two taps closer together than anyone means two.
    void DoubleTap(const SceneObject& button) {
        Tap(MiddleOf(button));
        Tap(MiddleOf(button));
        // Time passes only after both taps, which keeps the next tap of the test apart from this
        // pair.
        Wait(0.5);
    }

    // A reference, so tests can set the amount as well as read it. Setting it this way is a plain
    // write to the save, which tells no open window.
    int64_t& Supplies() { return m_Save->m_BattleData.m_Supplies; }

    // Initialized before the constructor body runs, so the battle and the SaveManager are given a
    // save that already exists.
    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

TEST_F(GrowthWindowsTest, AStarUpPaysOnceRaisesTheDamageAndWritesTheMasteryAnew) {
    const auto rattler = Own(1001, 9, 1);
    // The row id is the tower id times 100 plus the current star: 1001 at star 9 gives 100109, the
    // step from 9 to 10.
    const t_towerUpBeanHF& step = t_towerUpBeanHF::Require(100109);
    // Cards for two steps, so that a lack of cards cannot be what stops the second tap. One step's
    // worth must be left at the end.
    BagManager::AddItem(ItemType::p炮塔卡片, 1001, step.t_tower_use * 2);
    Supplies() = 1000;
    const double before = Tower::GetTowerAtk(1001, 9, nullptr);
    m_Save->m_MasterTower.m_AddSpeed[0] = 9999; // replaced, not added to

    auto star = Open<tower_star_wnd>(nullptr, {rattler});
    EXPECT_EQ(TextOf(star, "txtMoneyCount"), std::to_string(step.t_tower_money));
    DoubleTap(In(star, "btnUpStar"));
    EXPECT_EQ(rattler->m_Star, 10);
    EXPECT_EQ(BagManager::GetItemCount(1001), step.t_tower_use);
    EXPECT_EQ(Supplies(), 1000 - step.t_tower_money);
    EXPECT_GT(Tower::GetTowerAtk(1001, rattler->m_Star, nullptr), before);
    // One tower at star 10 reaches the first attack and speed lines; the others need more towers or stars.
    EXPECT_EQ(m_Save->m_MasterTower.m_AddAtk.at(0), 500);
    EXPECT_EQ(m_Save->m_MasterTower.m_AddSpeed.at(0), 300);
    EXPECT_EQ(m_Save->m_MasterTower.m_AddRange.at(0), 0);

    const auto shown = UIManager::GetWindow("tower_star_up_wnd");
    // Exactly one result window for two taps. The assertion also has to stop the test here,
    // because front() needs a list that is not empty.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(TextOf(shown.front(), "txtStar"), "10");
    EXPECT_EQ(TextOf(star, "txtStarLevel"), "10");
}

TEST_F(GrowthWindowsTest, WithoutEnoughToPayTheStarUpButtonHidesAndTheShortfallShowsRed) {
    const auto rattler = Own(1001, 1, 1);
    const t_towerUpBeanHF& step = t_towerUpBeanHF::Require(100101);
    // One card too few but exactly enough supplies, so only the card count may turn red while the
    // price stays a plain number.
    BagManager::AddItem(ItemType::p炮塔卡片, 1001, step.t_tower_use - 1);
    Supplies() = step.t_tower_money;
    auto star = Open<tower_star_wnd>(nullptr, {rattler});
    EXPECT_FALSE(In(star, "btnUpStar").IsActive());
    EXPECT_NE(TextOf(star, "txtTowerCount").find("#ff0000"), std::string::npos);
    EXPECT_EQ(TextOf(star, "txtMoneyCount"), std::to_string(step.t_tower_money));

    // The missing card arrives while the window is open, and the button has to come back without
    // the window being opened again.
    BagManager::AddItem(ItemType::p炮塔卡片, 1001, 1);
    EXPECT_TRUE(In(star, "btnUpStar").IsActive()) << "the window follows the bag";
}

TEST_F(GrowthWindowsTest, AFullStarTowerShowsItsTopAndItsButtonOnlySaysSo) {
    // Read from the table, so the test still stands at the top when the number of stars changes.
    const int full = t_towerBeanHF::Require(1001).t_full_star;
    const auto rattler = Own(1001, full, 1);
    auto star = Open<tower_star_wnd>(nullptr, {rattler});
    EXPECT_EQ(TextOf(star, "txtMoneyCount"), RenderAPI::GetTextByLanId(TextId::kFullyGrown));
    EXPECT_EQ(TextOf(star, "txtNextFight"), RenderAPI::GetTextByLanId(TextId::kNoNextPower));
    EXPECT_EQ(TextOf(star, "txtAddValue0"), "");
    // The button still answers a tap at the top, but with a toast alone: the star must stay where
    // it was.
    TapOn(In(star, "btnUpStar"));
    EXPECT_EQ(LastToast(), RenderAPI::GetTextByLanId(TextId::kAtFullStar));
    EXPECT_EQ(rattler->m_Star, full);
}

TEST_F(GrowthWindowsTest, ActivatingATowerBenchesTheOthersOfItsTypeAndRefreshesTheBoardOnClose) {
    // 1001 and 1002 are of one type and 2001 is of another, so activating 1002 has to bench 1001
    // and leave 2001 alone.
    const auto first = Own(1001, 6, 1);
    const auto second = Own(1002, 1, 0);
    const auto other = Own(2001, 1, 1);
    auto growth = Open<tower_growup_wnd>();
    auto star = Open<tower_star_wnd>(growth, {second});
    TapOn(In(star, "btnActive"));
    EXPECT_EQ(second->m_Active, 1);
    EXPECT_EQ(first->m_Active, 0);
    EXPECT_EQ(other->m_Active, 1) << "another type keeps its own";
    EXPECT_FALSE(In(star, "btnActive").IsActive());
    EXPECT_TRUE(TowerGrowUpManager::GetInstance().m_NeedUpdateTowers);
}

TEST_F(GrowthWindowsTest, TheBuildLevelStepPaysOnceForADoubleTapAndStopsAtTheTop) {
    m_Save->m_TowerResearch.m_TowerBuildLevel = 5;
    // Enough for a second step too: level 5 costs 3 blueprints and 50 supplies, which leaves 3 and
    // 150, and level 6 asks for 3 and 60. If the second tap counted, the level would be 7, so the
    // check for 6 proves that it did not.
    BagManager::AddItem(ItemType::p炮塔建造等级, ItemId::kBuildLevelMaterial, 6);
    Supplies() = 200;
    auto window = Open<tower_build_level_wnd>();
    EXPECT_EQ(TextOf(window, "txtMoneyCount"), "50");
    DoubleTap(In(window, "btnUpStar"));
    EXPECT_EQ(m_Save->m_TowerResearch.m_TowerBuildLevel, 6);
    EXPECT_EQ(BagManager::GetItemCount(ItemId::kBuildLevelMaterial), 3);
    EXPECT_EQ(Supplies(), 150);
    EXPECT_TRUE(TowerGrowUpManager::GetInstance().m_NeedUpdateTowers);
    EXPECT_EQ(TextOf(window, "txtMoneyCount"), "60");
    // Writing m_Count directly sends no event, so the change from 3 to 2 is announced by hand with
    // a difference of -1. Without that the window would have no cause to refresh.
    BagManager::GetItemByCfgId(ItemType::p炮塔建造等级, ItemId::kBuildLevelMaterial)->m_Count = 2;
    RenderAPI::GRenderEvent().OnItemChange(static_cast<int>(ItemType::p炮塔建造等级), 0, ItemId::kBuildLevelMaterial,
                                           -1);
    EXPECT_FALSE(In(window, "btnUpStar").IsActive()) << "two blueprints are one short";
    EXPECT_EQ(TextOf(window, "txtTowerCount"), "<color=#ff0000>2</color>/3");

    m_Save->m_TowerResearch.m_TowerBuildLevel = Tower::GetBuildTowerMaxLevel() - 1;
    // Brings the blueprints from 2 back to 3.
    BagManager::AddItem(ItemType::p炮塔建造等级, ItemId::kBuildLevelMaterial, 1);
    // The large sum is written past the bag, so one more supply is added through the bag to let
    // the open window learn that it can pay now.
    Supplies() = 1'000'000;
    BagManager::AddItem(ItemId::kSupplies, 1);
    TapOn(In(window, "btnUpStar"));
    EXPECT_EQ(m_Save->m_TowerResearch.m_TowerBuildLevel, Tower::GetBuildTowerMaxLevel());
    EXPECT_TRUE(In(window, "btnFull").IsActive());
    EXPECT_EQ(TextOf(window, "txtProTower"), RenderAPI::GetTextByLanId(TextId::kBuildLevelMax));
    // Noted after the last step was paid, so the tap at the cap can be shown to cost nothing.
    const int64_t left = Supplies();
    TapOn(In(window, "btnUpStar"));
    EXPECT_EQ(LastToast(), RenderAPI::GetTextByLanId(TextId::kBuildLevelAtCap));
    EXPECT_EQ(Supplies(), left);
}

TEST_F(GrowthWindowsTest, AWaitingPositionCostsItsCutPriceAndCountsTheMapsOwnPositions) {
    m_Save->m_TowerResearch.m_IdleAreaCount = 2;
    KeJiBuffManager::m_SupplyUseSub = 0.1f;
    BagManager::AddItem(ItemType::p炮塔建造位置, ItemId::kBuildPositionMaterial, 3);
    // Exactly the cut price that the window shows. A window that showed 180 but charged another
    // amount would not leave 0.
    Supplies() = 180;
    auto window = Open<tower_build_pos_wnd>();
    EXPECT_EQ(TextOf(window, "txtMoneyCount"), "180");
    EXPECT_EQ(TextOf(window, "txtStarLevel"), "2");
    // Compared by its growth of one and not with the saved m_IdleAreaCount, because this count
    // also takes in what the map itself offers.
    const int usable = PlacementManager::GetIdleAreaCount();
    TapOn(In(window, "btnUpStar"));
    EXPECT_EQ(m_Save->m_TowerResearch.m_IdleAreaCount, 3);
    EXPECT_EQ(Supplies(), 0);
    EXPECT_EQ(PlacementManager::GetIdleAreaCount(), usable + 1);
    EXPECT_EQ(TextOf(window, "txtStarLevel"), "3");
    EXPECT_EQ(TextOf(window, "txtBuildLevel"), RenderAPI::GetTextByLanId(TextId::kBuildPositionsEffect, usable));
    EXPECT_FALSE(TowerGrowUpManager::GetInstance().m_NeedUpdateTowers) << "positions change no tower";
}

TEST_F(GrowthWindowsTest, TheGrowthWindowShowsEachCardForItsTowerAndACardClickUnlocksWhenItMay) {
    const int full = t_towerBeanHF::Require(2001).t_full_star;
    const auto rattler = Own(1001, 4, 1);
    Own(2001, full, 1);
    Own(9999, 3, 1); // a tower that the tables have lost stays in the save
    BagManager::AddItem(ItemType::p炮塔卡片, 1002, 1);
    // The later check that 1002 is unlocked means something only if it is locked here.
    ASSERT_FALSE(TowerGrowUpManager::GetInstance().IsUnlock(1002));

    auto growth = Open<tower_growup_wnd>();
    EXPECT_EQ(TextOf(growth, "TowerType0/txtStar"), "4");
    // 1002 has a card but no record yet, so its star shows as 0 while its progress shows the one
    // card.
    EXPECT_EQ(TextOf(growth, "TowerType0/TowerItem1/txtStar"), "0");
    EXPECT_EQ(TextOf(growth, "TowerType0/TowerItem1/txtProgress"), "1");
    EXPECT_FALSE(In(growth, "TowerType0/TowerItem1/imgChoose").IsActive());
    EXPECT_TRUE(In(growth, "TowerType0/TowerItem0/imgChoose").IsActive());
    EXPECT_EQ(TextOf(growth, "TowerType1/TowerItem0/txtProgress"), RenderAPI::GetTextByLanId(TextId::kCardAtFullStar));
    EXPECT_TRUE(In(growth, "TowerType1/TowerItem0/imgFull").IsActive());

    TapOn(In(growth, "TowerType0/TowerItem1/btnItem"));
    EXPECT_EQ(LastToast(),
              RenderAPI::GetTextByLanId(TextId::kTowerNeedsStars,
                                        RenderAPI::GetTextByLanId(t_towerBeanHF::Require(1001).t_name), 5));
    // Changed through the shared record with the window left open, so the second tap on the same
    // card has to judge the star as it is now. At 4 it was refused, at 5 it passes.
    rattler->m_Star = 5;
    TapOn(In(growth, "TowerType0/TowerItem1/btnItem"));
    EXPECT_TRUE(TowerGrowUpManager::GetInstance().IsUnlock(1002));
    EXPECT_EQ(LastToast(), RenderAPI::GetTextByLanId(TextId::kTowerUnlocked,
                                                     RenderAPI::GetTextByLanId(t_towerBeanHF::Require(1002).t_name)));
    EXPECT_EQ(TextOf(growth, "TowerType0/TowerItem1/txtStar"), "1");

    // 1003 has neither a record nor a card, so its click tells where the tower is found.
    TapOn(In(growth, "TowerType0/TowerItem2/btnItem"));
    EXPECT_EQ(LastToast(), RenderAPI::GetTextByLanId(t_towerBeanHF::Require(1003).t_drop_stage));
    // A tower that is already owned opens its star window instead of giving a toast.
    TapOn(In(growth, "TowerType0/TowerItem0/btnItem"));
    EXPECT_EQ(UIManager::GetWindow("tower_star_wnd").size(), 1u);
}

TEST_F(GrowthWindowsTest, ARowThatScrollsInForAnotherTypeActsForThatType) {
    // The two towers have different stars so that the window tells them apart: a 2 means the
    // launcher, a 3 would mean that the reused row still acts for its former type.
    Own(1001, 3, 1);
    const auto launcher = Own(4001, 2, 1);
    auto growth = Open<tower_growup_wnd>();
    ListView& rows = *In(growth, "loop_list").GetComponent<ListView>();
    rows.MoveToItem(4);
    Wait(1);
    // The rows of the first types have gone back to the pool, and one of them now shows the launchers.
    TapOn(In(growth, "TowerType3/TowerItem0/btnItem"));
    const auto stars = UIManager::GetWindow("tower_star_wnd");
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(TextOf(stars.front(), "txtStarLevel"), std::to_string(launcher->m_Star));
    EXPECT_EQ(TextOf(stars.front(), "imgTitle"), RenderAPI::GetTextByLanId(t_towerBeanHF::Require(4001).t_name));
}

} // namespace
} // namespace spire
