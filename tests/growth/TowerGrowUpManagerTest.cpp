/*
 * Tests the tower growth manager through the same singletons and events that the game uses. The
 * fixture builds a battle around one save record, hands that record to SaveManager and then starts
 * the manager. The tests change the record directly, or add items through BagManager, whose
 * changes set off the unlocking of towers and the red dot. Since the battle, the tech cut and the
 * event handlers outlive a test, the destructor has to undo them.
 */
#include "growth/TowerGrowUpManager.h"

#include "battle/driver/BattleManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "battle/towers/Tower.h"
#include "config/PiecesEffType.h"
#include "config/rows/t_towerUpBean.h"
#include "framework/events/EventHF.h"
#include "framework/save/SaveManager.h"
#include "player/BagManager.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

class TowerGrowUpManagerTest : public TablesTest {
protected:
    // Runs in the constructor body, when the base class and the members, m_Save among them, are
    // already built.
    TowerGrowUpManagerTest() { Begin(); }
    // Also called by a test that has launched again with patched tables: the manager's groups hold
    // pointers to table rows, so Init must run after that launch. The save record stays the same
    // across calls.
    void Begin() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        BattleManager::m_BattleType = BattleType::Normal;
        TowerGrowUpManager::GetInstance().Init();
        TowerGrowUpManager::GetInstance().ClearUnlock();
        EventHF::GetInstance().OnRedGetTower.Add(this, [this](bool red) { m_Dot = red; });
    }
    // The handler captures this fixture, so it must leave the hub before the fixture dies. The
    // supply cut is a static that one test sets, and it would change the costs seen by the next.
    ~TowerGrowUpManagerTest() override {
        EventHF::GetInstance().OnRedGetTower.RemoveAll(this);
        TowerGrowUpManager::GetInstance().Destroy();
        KeJiBuffManager::m_SupplyUseSub = 0;
        BattleManager::m_Battle = nullptr;
    }

    TowerGrowUpManager& Growth() { return TowerGrowUpManager::GetInstance(); }
    auto& Owned() { return m_Save->m_CardData.m_TowerLevelInfo; }

    // Writes the entry straight into the save, so no item event and no unlock check runs. An entry
    // of the same id is replaced.
    void Own(int cfgId, int star) {
        m_Save->m_CardData.m_TowerLevelInfo[cfgId] =
            std::make_shared<Save_TowerLevelInfo>(Save_TowerLevelInfo{1, cfgId, 0, star});
    }

    const std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
    // The last value the event sent. It is empty until the first one, so comparing it with false
    // also proves that an event came.
    std::optional<bool> m_Dot;
};

TEST_F(TowerGrowUpManagerTest, TheTowersAreGroupedByTypeWithoutTheSpecialOne) {
    const auto& groups = TowerGrowUpManager::GetInstance().m_TowerCfgs;
    EXPECT_EQ(groups.count(TowerGrowUpManager::kSpecialType), 0u);
    ASSERT_TRUE(groups.count(0));
    EXPECT_EQ(groups.at(0).front()->t_id, 1001);
    for (const auto& [type, rows] : groups) {
        for (const t_towerBeanHF* row : rows)
            EXPECT_EQ(row->t_type, type);
    }
}

TEST_F(TowerGrowUpManagerTest, TheTotalPowerSumsEveryOwnedTowerAtItsStar) {
    EXPECT_EQ(TowerGrowUpManager::GetInstance().GetAllTowerFight(), 0);
    Own(1001, 1);
    Own(2001, 6);
    // The expected sum comes from Tower::GetFight itself, so the test checks the adding and the
    // star passed in, not table numbers. The next line shows that star 6 differs from star 5,
    // without which a wrong star could go unnoticed.
    const double power = Tower::GetFight(1001, 1) + Tower::GetFight(2001, 6);
    EXPECT_GT(Tower::GetFight(2001, 6), Tower::GetFight(2001, 5));
    EXPECT_EQ(TowerGrowUpManager::GetInstance().GetAllTowerFight(), power);
    EXPECT_EQ(Tower::GetFight(1001, 1), t_towerBeanHF::Require(1001).t_power);
}

TEST_F(TowerGrowUpManagerTest, ACardUnlocksItsTowerOnceTheOneBeforeHasItsStars) {
    const t_towerBeanHF& second = t_towerBeanHF::Require(1002);
    ASSERT_FALSE(second.t_unlock.empty());
    Own(1001, 1);
    BagManager::AddItem(ItemType::p炮塔卡片, 1002, 1);
    EXPECT_EQ(m_Save->m_CardData.m_TowerLevelInfo.count(1002), 0u) << "the tower before it lacks its stars";

    // Far above the star 5 that 1002 asks of 1001. The refused card is still in the bag, so the
    // next one makes two, and one is left after the unlock.
    m_Save->m_CardData.m_TowerLevelInfo.at(1001)->m_Star = 40;
    BagManager::AddItem(ItemType::p炮塔卡片, 1002, 1);
    ASSERT_EQ(m_Save->m_CardData.m_TowerLevelInfo.count(1002), 1u);
    EXPECT_EQ(m_Save->m_CardData.m_TowerLevelInfo.at(1002)->m_Active, 0);
    EXPECT_EQ(BagManager::GetItemCount(1002), 1) << "one card is spent on the unlock";
    // Begin clears this list, so it holds just what this test unlocked.
    EXPECT_EQ(TowerGrowUpManager::GetInstance().m_UnlockCfgIds, std::vector{1002});
}

TEST_F(TowerGrowUpManagerTest, TheFirstTowerOfATypeFightsAndALaterOneWaits) {
    // An empty t_unlock means that no earlier tower is asked for, so the card alone is enough.
    ASSERT_TRUE(t_towerBeanHF::Require(2001).t_unlock.empty());
    BagManager::AddItem(ItemType::p炮塔卡片, 2001, 1);
    ASSERT_TRUE(Growth().IsUnlock(2001));
    EXPECT_EQ(Owned().at(2001)->m_Active, 1);
    EXPECT_EQ(Owned().at(2001)->m_Star, 1);
    EXPECT_EQ(BagManager::GetItemCount(2001), 0) << "its only card was spent";
    EXPECT_EQ(m_Dot, false) << "the card's removal found no card left";

    BagManager::AddItem(ItemType::p炮塔卡片, 2001, 3);
    EXPECT_EQ(BagManager::GetItemCount(2001), 3) << "cards of an owned tower are kept for its stars";

    Owned().at(2001)->m_Star = 40;
    BagManager::AddItem(ItemType::p炮塔卡片, 2002, 1);
    ASSERT_TRUE(Growth().IsUnlock(2002));
    EXPECT_EQ(Owned().at(2002)->m_Active, 0);
    EXPECT_EQ(Growth().m_UnlockCfgIds, (std::vector{2001, 2002}));
}

TEST_F(TowerGrowUpManagerTest, AStarUpUnlocksTheNextTowerOnceItReachesTheStarItNeeds) {
    // One star short of what 1002 needs. UpStar judges the star it finds in the record, which is
    // why the test sets 5 by hand before the second call.
    Own(1001, 4);
    BagManager::AddItem(ItemType::p炮塔卡片, 1002, 1);
    ASSERT_FALSE(Growth().IsUnlock(1002)) << "1002 needs 1001 at star 5";
    Growth().UpStar(*Owned().at(1001));
    EXPECT_FALSE(Growth().IsUnlock(1002));
    Owned().at(1001)->m_Star = 5;
    Growth().UpStar(*Owned().at(1001));
    EXPECT_TRUE(Growth().IsUnlock(1002));
    EXPECT_EQ(BagManager::GetItemCount(1002), 0);

    // The last tower of a type has none after it, and a tower without a card is not unlocked.
    Own(1003, 30);
    Growth().UpStar(*Owned().at(1003));
    Owned().at(1002)->m_Star = 30;
    Growth().UpStar(*Owned().at(1002));
    // These are 1001, 1002 and 1003; the last two calls added no entry.
    EXPECT_EQ(Owned().size(), 3u);
}

TEST_F(TowerGrowUpManagerTest, ATowerThatACardUnlocksCountsForTheMasterBonusAtOnce) {
    // Two towers of a type at star 1 earn an attack bonus.
    Patch("t_towerMasterBean", "1,1904051,2,1,0,700\n");
    // A patch counts from the next launch on, so the order is Patch, launch, Begin.
    LaunchWithTables().OrThrow();
    Begin();
    Own(1001, 5);
    // 1002 needs 1001 at star 5.
    BagManager::AddItem(ItemType::p炮塔卡片, 1002, 1);
    ASSERT_TRUE(Growth().IsUnlock(1002));
    // 700 is the last cell of the patched row. It reaches type 0 through the card alone, with no
    // call to recompute the bonus in between.
    EXPECT_EQ(m_Save->m_MasterTower.m_AddAtk.at(0), 700);
    EXPECT_EQ(m_Save->m_MasterTower.m_AddSpeed.at(0), 0);
}

TEST_F(TowerGrowUpManagerTest, TheDotFollowsOnlyTheKindThatChanged) {
    Own(1001, 1);
    // Sets up a build level that can still rise, so that the blueprints below have a step to pay
    // for.
    m_Save->m_TowerResearch.m_TowerBuildLevel = 1;
    m_Save->m_TowerResearch.m_IdleAreaCount = 1;
    BagManager::AddItem(ItemType::p炮塔建造等级, ItemId::kBuildLevelMaterial, 3);
    EXPECT_EQ(m_Dot, false) << "no supplies yet";
    BagManager::AddItem(ItemId::kSupplies, 10);
    EXPECT_EQ(m_Dot, true) << "three blueprints and 10 supplies pay build level 1";
    BagManager::AddItem(ItemId::kDiamonds, 5);
    EXPECT_EQ(m_Dot, false) << "any other kind puts the dot out, even with a step ready";
    BagManager::AddItem(ItemType::p炮塔卡片, 1001, 2);
    EXPECT_EQ(m_Dot, true) << "two cards and 10 supplies pay 1001's second star";

    // With the build level at its maximum, the blueprints left in the bag must no longer count.
    // That leaves only the star step to light the dot, and the full star then closes that too,
    // despite 500 cards.
    m_Save->m_TowerResearch.m_TowerBuildLevel = Tower::GetBuildTowerMaxLevel();
    EXPECT_FALSE(Growth().IsRedBuildLevel());
    Owned().at(1001)->m_Star = t_towerBeanHF::Require(1001).t_full_star;
    BagManager::AddItem(ItemType::p炮塔卡片, 1001, 500);
    EXPECT_EQ(m_Dot, false) << "a tower at full star has no step";
}

TEST_F(TowerGrowUpManagerTest, TheTechCutLowersSupplyCostsRoundingHalvesToEven) {
    EXPECT_EQ(Growth().GetSupplyUse(50), 50);
    KeJiBuffManager::m_SupplyUseSub = 0.5f;
    // 5 x 0.5 is 2.5 and goes down to 2, while 7 x 0.5 is 3.5 and goes up to 4: a half goes to the
    // even neighbour. Plain rounding would give 3 for the first.
    EXPECT_EQ(Growth().GetSupplyUse(5), 2);
    EXPECT_EQ(Growth().GetSupplyUse(7), 4);
    KeJiBuffManager::m_SupplyUseSub = 0.1f;
    EXPECT_EQ(Growth().GetSupplyUse(50), 45);
    BattleManager::m_BattleType = BattleType::Elite;
    EXPECT_EQ(Growth().GetSupplyUse(50), 50) << "tech acts in normal battles only";

    EXPECT_EQ(TowerGrowUpManager::GetBuildTowerLevelCost(5).m_Materials, 3);
    EXPECT_EQ(TowerGrowUpManager::GetBuildTowerLevelCost(5).m_Supplies, 50);
    EXPECT_EQ(TowerGrowUpManager::GetBuildTowerPosCost(4).m_Supplies, 400);
}

TEST_F(TowerGrowUpManagerTest, PieceValuesReadAsCutPercentagesOrSeconds) {
    const auto text = [](int value, PiecesEffType kind) {
        return TowerGrowUpManager::GetPercentString(value, static_cast<int>(kind));
    };
    // Percentages are stored in hundredths of a percent and cut after one decimal: 1239 is 12.39%
    // and reads 12.3%, not 12.4%. A zero decimal is dropped, as in 5%. Durations are in
    // milliseconds, so 250 reads 0.25.
    EXPECT_EQ(text(1234, PiecesEffType::b芯片暴击伤害增加), "12.3%");
    EXPECT_EQ(text(1239, PiecesEffType::b芯片暴击伤害增加), "12.3%");
    EXPECT_EQ(text(500, PiecesEffType::g攻击力增加), "5%");
    EXPECT_EQ(text(1500, PiecesEffType::ph伤害延长), "1.5");
    EXPECT_EQ(text(250, PiecesEffType::bs冰冻时间), "0.25");
}

TEST_F(TowerGrowUpManagerTest, APieceDescriptionShowsWhatTheNextLevelAddsUntilTheLast) {
    const auto desc = [](int row, int upLevel) {
        return TowerGrowUpManager::GetPiecesDesc(t_piecesBeanHF::Require(row), upLevel);
    };
    const std::string gain = "<color=#6EF474>+1%</color>";
    EXPECT_EQ(desc(501201, 1), "Critical chance +<color=#FFD84D>4%</color>" + gain);
    // Without a level to look ahead to, the gain is empty but its colour tags stay in the text.
    EXPECT_EQ(desc(501201, 0), "Critical chance +<color=#FFD84D>4%</color><color=#6EF474></color>");
    EXPECT_EQ(desc(501210, 1).find(gain), std::string::npos) << "the last level has nothing after it";
}

TEST_F(TowerGrowUpManagerTest, ATowerThatTheTablesLackStaysInTheSaveAndCountsForNothing) {
    Own(1001, 1);
    Own(9999, 7);
    // Both adds make the manager look at the owned towers again, so they must get past 9999, which
    // has no row.
    BagManager::AddItem(ItemId::kSupplies, 100);
    BagManager::AddItem(ItemType::p炮塔卡片, 1001, 1);
    EXPECT_EQ(Growth().GetAllTowerFight(), Tower::GetFight(1001, 1));
    EXPECT_EQ(Owned().count(9999), 1u);
}

} // namespace
} // namespace spire
