/*
 * Runs the shop on small goods tables and a blank save, from the first stock through resets,
 * redraws and purchases. Each test launches, starts a battle on the save, and lets
 * ShopManager::Init fill the goods list before it looks at anything. A purchase goes in two steps:
 * CheckCost says whether it may go ahead and what it would give, and BuyGoods then changes the
 * save. Time matters throughout, so tests move either the clock or the times kept in the save. The
 * last test uses the same fixture for the choice of a sign-in set.
 */
#include "meta/shop/ShopManager.h"

#include "battle/driver/BattleManager.h"
#include "framework/events/EventHF.h"
#include "framework/events/RenderEvent.h"
#include "framework/save/SaveManager.h"
#include "meta/sign/SignManager.h"
#include "player/BagManager.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

// Goods 1 is fixed and free once a day; 2 and 3 are drawn from a group that yields one; 4 is fixed and sold out.
class ShopManagerTest : public TablesTest {
protected:
    ShopManagerTest() {
        // The fourth field holds the item, its number, a further figure, the price and the
        // currency: goods 1 is one 8001 for 50 of 9002. Near the end of the row stand the free
        // wait, 3600, and the day's limit, 3.
        Patch("t_shop", "1,1,1,8001+1+0+50+9002,0,0,3600,3,0\n2,3,1,9003+100+5+20+9002,1,0,-1,-1,0\n"
                        "3,3,2,9003+200+5+40+9002,1,0,-1,-1,0\n4,4,1,9002+10+0+0+9004,0,0,-1,0,0\n");
        Patch("t_goods", "1,2+3,1\n");
        Enter();
    }

    // A new run on the save.
    void Enter() {
        // The tables must be patched before this, since the launch is what loads them. A test that
        // patches again calls Enter again and goes on with the same m_Save.
        LaunchWithTables().OrThrow();
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        // Has to listen before ShopManager::Init, which itself announces whether something is
        // free.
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
    // Each count is 0 or 1, so being unequal means that exactly one of the two was drawn.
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
    // m_FreeCd holds the moment the wait ends, not its length: ten seconds ahead is not free yet.
    box.m_FreeCd = static_cast<int64_t>(kLaunchTime) + 10;
    EXPECT_FALSE(ShopManager::IsFree(&box));
    box.m_LimitCount = 0;
    EXPECT_TRUE(ShopManager::IsSaleOut(&box));
    // A price of nothing is always free, and a limit of nothing sells out for good.
    const Save_GoodsData& gift = *m_Save->m_ShopData.m_GoodsList.at(4);
    EXPECT_TRUE(ShopManager::IsFree(&gift));
    EXPECT_TRUE(ShopManager::IsSaleOut(&gift));
    // The gift is free by its price but sold out, so it must not light the shop up; the box is
    // waiting and sold out as well.
    EXPECT_FALSE(ShopManager::IsHaveFree());
}

TEST_F(ShopManagerTest, ALaterDayRestoresTheLimitsAndADueRedrawDrawsAgain) {
    ShopManager::Init(true);
    m_Save->m_ShopData.m_GoodsList.at(1)->m_LimitCount = 0;
    // No time has passed since Init, so neither the day's reset nor the redraw is due, and the
    // limit stays at 0.
    EXPECT_FALSE(ShopManager::ResetLimitCount());
    EXPECT_FALSE(ShopManager::ResetRandomGoods());

    // 86400 seconds is both a later day and well past the 14400 between redraws, so one
    // Init(false) has to do both.
    m_Clock.SetUtc(kLaunchTime + 86400);
    Step();
    ShopManager::Init(false);
    EXPECT_EQ(m_Save->m_ShopData.m_GoodsList.at(1)->m_LimitCount, 3);
    // The reset goes back to the row's limit, which is 0 here, so goods 4 stays sold out.
    EXPECT_EQ(m_Save->m_ShopData.m_GoodsList.at(4)->m_LimitCount, 0);
    EXPECT_EQ(m_Save->m_ShopData.m_LastRandomTime, static_cast<int64_t>(kLaunchTime) + 86400);
    EXPECT_EQ(m_Save->m_ShopData.m_GoodsList.size(), 3u);
}

TEST_F(ShopManagerTest, AFreeTakeStartsItsWaitAndThenThePriceIsPaidUntilTheDaysLimit) {
    ShopManager::Init(true);
    ShopManager::Rewards rewards;
    int boxId = 0;
    // A box comes back through boxId and leaves rewards empty; other goods do the reverse.
    ASSERT_TRUE(ShopManager::CheckCost(1, boxId, rewards)) << "free, without a diamond";
    EXPECT_EQ(boxId, 8001);
    EXPECT_TRUE(rewards.empty());
    ASSERT_TRUE(ShopManager::BuyGoods(1));
    const Save_GoodsData& box = *m_Save->m_ShopData.m_GoodsList.at(1);
    // The free take starts the row's wait of 3600 seconds and still uses up one of the day's
    // three.
    EXPECT_EQ(box.m_FreeCd, static_cast<int64_t>(kLaunchTime) + 3600);
    EXPECT_EQ(box.m_LimitCount, 2);
    EXPECT_EQ(BagManager::GetItemCount(8001), 0) << "a box is opened, never kept";

    std::vector<std::string> toasts;
    RenderEvent::GetInstance().OnShowTip.Add([&toasts](const std::string& text) { toasts.push_back(text); });
    // The wait has begun and the clock stands still, so the price of 50 applies, and the player
    // has no diamonds.
    EXPECT_FALSE(ShopManager::CheckCost(1, boxId, rewards));
    EXPECT_EQ(toasts, std::vector<std::string>{"Not enough diamonds"});
    m_Save->m_BattleData.m_Diamond = 120;
    // Two paid boxes take 120 down to 20 and the limit from 2 to 0.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ShopManager::CheckCost(1, boxId, rewards));
        ShopManager::BuyGoods(1);
    }
    EXPECT_EQ(m_Save->m_BattleData.m_Diamond, 20);
    EXPECT_TRUE(ShopManager::IsSaleOut(&box));
    // The 20 left would not pay for a box either, so the silence shows that the limit is checked
    // before the price.
    EXPECT_FALSE(ShopManager::CheckCost(1, boxId, rewards));
    EXPECT_EQ(toasts.size(), 1u) << "sold out says nothing";
}

TEST_F(ShopManagerTest, OtherGoodsGoIntoTheBagAndAreListedByTheirPlace) {
    ShopManager::Init(true);
    m_Save->m_BattleData.m_Diamond = 100;
    // The draw is random, so the expected values below follow whichever goods came up.
    const int drawn = m_Save->m_ShopData.m_GoodsList.count(2) ? 2 : 3;
    ShopManager::Rewards rewards;
    int boxId = 0;
    ASSERT_TRUE(ShopManager::CheckCost(drawn, boxId, rewards));
    EXPECT_EQ(boxId, 0);
    EXPECT_EQ(rewards.at(9003), drawn == 2 ? 100 : 200);
    ShopManager::BuyGoods(drawn);
    EXPECT_EQ(m_Save->m_BattleData.m_Supplies, drawn == 2 ? 100 : 200);
    // Goods 2 costs 20 and goods 3 costs 40, out of 100.
    EXPECT_EQ(m_Save->m_BattleData.m_Diamond, drawn == 2 ? 80 : 60);
    EXPECT_EQ(ShopManager::GetGoodsListByType(ShopManager::GOOD_TYPE::SUPPLY), std::vector{drawn});
    // The stock was drawn this very moment, so the whole interval is still to run.
    EXPECT_EQ(ShopManager::GetNextRandomTM(), 14400);
}

TEST_F(ShopManagerTest, ABoxIsPaidAsConfirmedEvenWhenARedrawHasTakenItsGoodsAway) {
    Patch("t_shop", "2,1,1,8001+1+5+20+9002,1,0,-1,-1,0\n3,1,2,8002+1+5+40+9002,1,0,-1,-1,0\n");
    Patch("t_goods", "1,2+3,1\n");
    Enter();
    ShopManager::Init(true);
    const int drawn = m_Save->m_ShopData.m_GoodsList.begin()->first;
    const std::optional<ShopManager::Quote> quote = ShopManager::GetQuote(drawn);
    ASSERT_TRUE(quote);
    m_Save->m_BattleData.m_Diamond = 100;

    // Moving the last draw back by the whole interval makes a redraw due without touching the
    // clock.
    m_Save->m_ShopData.m_LastRandomTime -= 14400;
    ASSERT_TRUE(ShopManager::ResetRandomGoods());
    // The redraw may pick the same goods again, so the entry is taken out by hand to make sure it
    // is gone.
    m_Save->m_ShopData.m_GoodsList.erase(drawn);
    // Buying from the quote needs no entry in the list: the price is the one confirmed, 20 or 40.
    EXPECT_TRUE(ShopManager::BuyGoods(*quote));
    EXPECT_EQ(m_Save->m_BattleData.m_Diamond, 100 - quote->costNum);
}

TEST_F(ShopManagerTest, GoodsOnOfferAlreadyAreNotDrawnAgainAndTechWaitsForItsBoard) {
    // Goods 1 is fixed and also named in the group, which asks for two: only goods 2 is left to
    // draw.
    Patch("t_shop", "1,2,1,5012+1+0+50+9004,0,0,-1,1,0\n2,2,2,5013+1+5+50+9004,1,0,-1,1,0\n");
    Patch("t_goods", "1,1+2,2\n");
    Enter();
    ShopManager::Init(true);
    // The row's limit is 1, so a goods 1 made anew by the redraw would show up as 1 instead of 0.
    m_Save->m_ShopData.m_GoodsList.at(1)->m_LimitCount = 0;
    m_Save->m_ShopData.m_LastRandomTime -= 14400;
    ASSERT_TRUE(ShopManager::ResetRandomGoods());
    EXPECT_EQ(m_Save->m_ShopData.m_GoodsList.at(1)->m_LimitCount, 0) << "the fixed goods keeps its state";
    EXPECT_EQ(m_Save->m_ShopData.m_GoodsList.size(), 2u);
    EXPECT_THAT(m_Log.Errors(), testing::Contains(testing::HasSubstr("t_goods.csv: group 1: goods 1")));

    std::vector<std::string> toasts;
    RenderEvent::GetInstance().OnShowTip.Add([&toasts](const std::string& text) { toasts.push_back(text); });
    // 100 covers the price of 50, so the refusal below can only come from the closed board.
    m_Save->m_BattleData.m_Pieces = 100;
    ShopManager::Rewards rewards;
    int boxId = 0;
    EXPECT_FALSE(ShopManager::CheckCost(2, boxId, rewards));
    EXPECT_EQ(toasts, std::vector<std::string>{"Opens with the tech board"});
    m_Save->m_FuncOpen[static_cast<int>(FuncId::科技)] = true;
    EXPECT_TRUE(ShopManager::CheckCost(2, boxId, rewards));
}

TEST_F(ShopManagerTest, TheSignInSetIsTheFirstWhosePeriodHoldsThePresent) {
    Patch("t_signBean", "1,,2020-01-01 00:00:00,2024-05-15 11:59:59\n2,,2024-05-15 12:00:00,2024-05-20 00:00:00\n"
                        "3,,2000-01-01 00:00:00,2099-12-31 23:59:59\n4,,someday,never\n");
    LaunchWithTables().OrThrow();
    // Set 3 holds the present too, but set 2 stands before it in the table.
    EXPECT_EQ(SignManager::GetInitSignCfgId(), 2);
    // Ten days on, set 2 has ended on 20 May and set 3 takes over.
    m_Clock.SetUtc(kLaunchTime + 10 * 86400);
    EXPECT_EQ(SignManager::GetInitSignCfgId(), 3);
    // This is past 2099, so no period fits and the answer is 0; set 4, whose dates cannot be read,
    // is not picked either.
    m_Clock.SetUtc(4200000000);
    EXPECT_EQ(SignManager::GetInitSignCfgId(), 0);
}

} // namespace
} // namespace spire
