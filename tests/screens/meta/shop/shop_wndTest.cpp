/*
 * Buys boxes from the shop over a save with 1000 diamonds and newly made goods, and checks what a
 * box says, what it costs and when it is paid. A purchase ends in the window where the box opens,
 * and the price is taken as that box grants its goods, not at the confirmation. The tests
 * therefore wait and close that window before they look at the final diamonds.
 */
#include "screens/meta/shop/shop_wnd.h"

#include "config/Language.h"
#include "config/rows/t_itemBean.h"
#include "meta/shop/ShopManager.h"
#include "screens/meta/MetaWindowTest.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

class shop_wndTest : public MetaWindowTest {
protected:
    shop_wndTest() {
        m_Save->m_BattleData.m_Diamond = 1000;
        ShopManager::Init(true);
    }

    // The royal box, which is drawn.
    int BigBox() const { return ShopManager::GetGoodsListByType(ShopManager::GOOD_TYPE::BOX).at(2); }
};

TEST_F(shop_wndTest, ABoxIsPaidAsItGrantsAtThePriceConfirmedThoughARedrawTookItsGoodsAway) {
    const int box = BigBox();
    // Copied by value, because the entry is erased below while its price is still needed.
    const Save_GoodsData goods = *ShopManager::GetGoodsData(box);
    // Puts the next free box out of reach, so this one has to be paid for.
    ShopManager::GetGoodsData(box)->m_FreeCd = INT64_MAX;
    auto shop = Open<shop_wnd>();
    ASSERT_TRUE(shop->OnBuy(box));
    const std::vector<WindowPtr> opening = UIManager::GetWindow("item_get_wnd");
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(m_Save->m_BattleData.m_Diamond, 1000) << "paid only as the box grants";

    // Stands for a redraw of the goods while the box is open; the price has to come from the
    // purchase, not from the list.
    m_Save->m_ShopData.m_GoodsList.erase(box);
    Wait(2);
    TapOn(In(opening.front(), "btnClose2"));
    EXPECT_EQ(BattleManager::m_PlayState, PlayState::Pause) << "the shop still covers the battle";
    // The box itself may hold 30 diamonds.
    EXPECT_THAT(m_Save->m_BattleData.m_Diamond, testing::AnyOf(1000 - goods.m_CostNum, 1000 - goods.m_CostNum + 30));
}

TEST_F(shop_wndTest, ASmallBoxSaysWhatItHolds) {
    auto shop = Open<shop_wnd>();
    const std::vector<int> boxes = ShopManager::GetGoodsListByType(ShopManager::GOOD_TYPE::BOX);
    for (const int i : {0, 1}) {
        const t_itemBeanHF& box = t_itemBeanHF::Require(ShopManager::GetGoodsData(boxes.at(i))->m_ItemId);
        EXPECT_EQ(TextOf(shop, Format("small{0}/box_desc", i)), Language::Description(box.t_desc)) << i;
        EXPECT_NE(TextOf(shop, Format("small{0}/box_desc", i)), RenderAPI::GetTextByLanId(box.t_name)) << i;
    }
}

TEST_F(shop_wndTest, AFreeOfferShowsOnlyItsFreeButtonAndAfterTheTakeThePrice) {
    auto shop = Open<shop_wnd>();
    // The names count from one, so box3 is BigBox, at index 2.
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
    // Taking the free box sets the wait for the next one, and from then on the price and the time
    // left are shown.
    EXPECT_GT(ShopManager::GetGoodsData(BigBox())->m_FreeCd, 0);
    EXPECT_TRUE(In(shop, "box3/buy_btn_new1").IsActive());
    EXPECT_TRUE(In(shop, "box3/next_refresh_tm_txt").IsActive());
}

} // namespace
} // namespace spire
