#include "meta/shop/ShopManager.h"

#include "battle/driver/BattleManager.h"
#include "framework/events/EventHF.h"
#include "meta/sign/SignManager.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

// Goods 1 is fixed and free once a day; 2 and 3 are drawn from a group that yields one; 4 is fixed and sold out.
class ShopManagerTest : public TablesTest {
protected:
    ShopManagerTest() {
        Patch("t_shop", "1,1,1,8001+1+0+50+9002,0,0,3600,3,0\n2,3,1,9003+100+5+20+9002,1,0,-1,-1,0\n"
                        "3,3,2,9003+200+5+40+9002,1,0,-1,-1,0\n4,4,1,9002+10+0+0+9004,0,0,-1,0,0\n");
        Patch("t_goods", "1,2+3,1\n");
        LaunchWithTables().OrThrow();
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        EventHF::GetInstance().OnShopFree.Add([this](bool free) { m_Free.push_back(free); });
    }

    const std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
    std::vector<bool> m_Free;
};

TEST_F(ShopManagerTest, ANewPlayerGetsTheFixedGoodsAndOneDraw) {
    ShopManager::Init(true);
    const auto& goods = m_Save->m_ShopData.m_GoodsList;
    EXPECT_EQ(goods.size(), 3u);
    EXPECT_TRUE(goods.count(1) && goods.count(4));
    EXPECT_NE(goods.count(2), goods.count(3));
    const Save_GoodsData& box = *goods.at(1);
    EXPECT_EQ(std::tuple(box.m_ItemId, box.m_ItemNum, box.m_CostNum, box.m_CostType, box.m_LimitCount),
              std::tuple(8001, 1, 50, 9002, 3));
    EXPECT_EQ(m_Save->m_ShopData.m_LastRandomTime, static_cast<int64_t>(kLaunchTime));
    EXPECT_EQ(m_Free, std::vector{true});
}

TEST_F(ShopManagerTest, FreeAndSoldOutFollowTheRowAndTheSave) {
    ShopManager::Init(true);
    Save_GoodsData& box = *m_Save->m_ShopData.m_GoodsList.at(1);
    EXPECT_TRUE(ShopManager::IsFree(&box));
    box.m_FreeCd = static_cast<int64_t>(kLaunchTime) + 10;
    EXPECT_FALSE(ShopManager::IsFree(&box));
    box.m_LimitCount = 0;
    EXPECT_TRUE(ShopManager::IsSaleOut(&box));
    // A price of nothing is always free, and a limit of nothing sells out for good.
    const Save_GoodsData& gift = *m_Save->m_ShopData.m_GoodsList.at(4);
    EXPECT_TRUE(ShopManager::IsFree(&gift));
    EXPECT_TRUE(ShopManager::IsSaleOut(&gift));
    EXPECT_FALSE(ShopManager::IsHaveFree());
}

TEST_F(ShopManagerTest, ALaterDayRestoresTheLimitsAndADueRedrawDrawsAgain) {
    ShopManager::Init(true);
    m_Save->m_ShopData.m_GoodsList.at(1)->m_LimitCount = 0;
    EXPECT_FALSE(ShopManager::ResetLimitCount());
    EXPECT_FALSE(ShopManager::ResetRandomGoods());

    m_Clock.SetUtc(kLaunchTime + 86400);
    Step();
    ShopManager::Init(false);
    EXPECT_EQ(m_Save->m_ShopData.m_GoodsList.at(1)->m_LimitCount, 3);
    EXPECT_EQ(m_Save->m_ShopData.m_GoodsList.at(4)->m_LimitCount, 0);
    EXPECT_EQ(m_Save->m_ShopData.m_LastRandomTime, static_cast<int64_t>(kLaunchTime) + 86400);
    EXPECT_EQ(m_Save->m_ShopData.m_GoodsList.size(), 3u);
}

TEST_F(ShopManagerTest, TheSignInSetIsTheFirstWhosePeriodHoldsThePresent) {
    Patch("t_signBean", "1,,2020-01-01 00:00:00,2024-05-15 11:59:59\n2,,2024-05-15 12:00:00,2024-05-20 00:00:00\n"
                        "3,,2000-01-01 00:00:00,2099-12-31 23:59:59\n4,,someday,never\n");
    LaunchWithTables().OrThrow();
    EXPECT_EQ(SignManager::GetInitSignCfgId(), 2);
    m_Clock.SetUtc(kLaunchTime + 10 * 86400);
    EXPECT_EQ(SignManager::GetInitSignCfgId(), 3);
    m_Clock.SetUtc(4200000000);
    EXPECT_EQ(SignManager::GetInitSignCfgId(), 0);
}

} // namespace
} // namespace spire
