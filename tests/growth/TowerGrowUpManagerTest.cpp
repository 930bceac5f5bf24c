#include "growth/TowerGrowUpManager.h"

#include "battle/driver/BattleManager.h"
#include "battle/towers/Tower.h"
#include "framework/save/SaveManager.h"
#include "player/BagManager.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

class TowerGrowUpManagerTest : public TablesTest {
protected:
    TowerGrowUpManagerTest() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        TowerGrowUpManager::GetInstance().Init();
    }
    ~TowerGrowUpManagerTest() override { TowerGrowUpManager::GetInstance().Destroy(); }

    void Own(int cfgId, int star) {
        m_Save->m_CardData.m_TowerLevelInfo[cfgId] =
            std::make_shared<Save_TowerLevelInfo>(Save_TowerLevelInfo{1, cfgId, 0, star});
    }

    const std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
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

    m_Save->m_CardData.m_TowerLevelInfo.at(1001)->m_Star = 40;
    BagManager::AddItem(ItemType::p炮塔卡片, 1002, 1);
    ASSERT_EQ(m_Save->m_CardData.m_TowerLevelInfo.count(1002), 1u);
    EXPECT_EQ(m_Save->m_CardData.m_TowerLevelInfo.at(1002)->m_Active, 0);
    EXPECT_EQ(BagManager::GetItemCount(1002), 1) << "one card is spent on the unlock";
    EXPECT_EQ(TowerGrowUpManager::GetInstance().m_UnlockCfgIds, std::vector{1002});
}

} // namespace
} // namespace spire
