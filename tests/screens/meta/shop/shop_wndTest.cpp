#include "screens/meta/shop/shop_wnd.h"

#include "battle/driver/BattleManager.h"
#include "framework/save/SaveManager.h"
#include "meta/shop/ShopManager.h"
#include "ui/common/WindowTest.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

class shop_wndTest : public WindowTest {
protected:
    shop_wndTest() {
        BattleManager::m_Battle = std::make_unique<IBattle>();
        BattleManager::m_Battle->OnCreate(m_Save);
        SaveManager::GetInstance().InitBattle(m_Save);
        m_Save->m_BattleData.m_MaxStage = 1;
        m_Save->m_BattleData.m_Diamond = 1000;
        ShopManager::Init(true);
    }
    ~shop_wndTest() override { BattleManager::m_Battle = nullptr; }

    // The royal box, which is drawn.
    int BigBox() const { return ShopManager::GetGoodsListByType(ShopManager::GOOD_TYPE::BOX).at(2); }

    std::shared_ptr<save_all> m_Save = std::make_shared<save_all>();
};

TEST_F(shop_wndTest, ABoxIsPaidAsItGrantsAtThePriceConfirmedThoughARedrawTookItsGoodsAway) {
    const int box = BigBox();
    const Save_GoodsData goods = *ShopManager::GetGoodsData(box);
    ShopManager::GetGoodsData(box)->m_FreeCd = INT64_MAX;
    auto shop = Open<shop_wnd>();
    ASSERT_TRUE(shop->OnBuy(box));
    const std::vector<WindowPtr> opening = UIManager::GetWindow("item_get_wnd");
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(m_Save->m_BattleData.m_Diamond, 1000) << "paid only as the box grants";

    m_Save->m_ShopData.m_GoodsList.erase(box);
    Wait(2);
    TapOn(In(opening.front(), "btnClose2"));
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Pause) << "the shop still covers the battle";
    // The box itself may hold 30 diamonds.
    EXPECT_THAT(m_Save->m_BattleData.m_Diamond, testing::AnyOf(1000 - goods.m_CostNum, 1000 - goods.m_CostNum + 30));
}

TEST_F(shop_wndTest, AFreeOfferShowsOnlyItsFreeButtonAndAfterTheTakeThePrice) {
    auto shop = Open<shop_wnd>();
    EXPECT_TRUE(In(shop, "box3/free_btn").IsActive());
    EXPECT_FALSE(In(shop, "box3/buy_btn_new1").IsActive());
    TapOn(In(shop, "box3/free_btn"));
    const std::vector<WindowPtr> confirm = UIManager::GetWindow("shop_confirm_wnd");
    ASSERT_EQ(confirm.size(), 1u);
    EXPECT_FALSE(In(confirm.front(), "buy_icon").IsActive());
    TapOn(In(confirm.front(), "free_btn"));
    const std::vector<WindowPtr> opening = UIManager::GetWindow("item_get_wnd");
    ASSERT_EQ(opening.size(), 1u);
    Wait(2);
    TapOn(In(opening.front(), "btnClose2"));
    EXPECT_THAT(m_Save->m_BattleData.m_Diamond, testing::AnyOf(1000, 1030));
    EXPECT_GT(ShopManager::GetGoodsData(BigBox())->m_FreeCd, 0);
    EXPECT_TRUE(In(shop, "box3/buy_btn_new1").IsActive());
    EXPECT_TRUE(In(shop, "box3/next_refresh_tm_txt").IsActive());
}

} // namespace
} // namespace spire
