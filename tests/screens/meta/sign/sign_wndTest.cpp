/*
 * Claims a day's reward by a tap and checks that it reaches the save at once, whether a box window
 * or a plain reward window shows it.
 */
#include "screens/meta/sign/sign_wnd.h"

#include "engine/ui/controls/Selectable.h"
#include "meta/sign/SignManager.h"
#include "screens/meta/MetaWindowTest.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

using sign_wndTest = MetaWindowTest;

// The week's last day is a royal box.
TEST_F(sign_wndTest, TheLastDaysBoxIsInTheBagWithTheClaimAndNotGrantedAgainHoweverItsWindowEnds) {
    // Six days are claimed already, so the tap takes the seventh and the count starts again at 0.
    m_Save->m_SignData = {1, 6, 0};
    auto sign = Open<sign_wnd>();
    TapOn(In(sign, "get_btn"));
    const std::vector<WindowPtr> boxes = UIManager::GetWindow("item_get_wnd");
    ASSERT_EQ(boxes.size(), 1u);
    // The box always holds three cards of the first tower and 150 supplies.
    const int64_t supplies = m_Save->m_BattleData.m_Supplies;
    // Read while the box is still open, so the grant came with the claim.
    EXPECT_GE(supplies, 150);
    EXPECT_EQ(m_Save->m_SignData.m_Count, 0);
    EXPECT_FALSE(SignManager::isCanSign());

    Wait(2);
    // Closed without its own button; the supplies must stay as they were.
    UIManager::CloseWindow(boxes.front());
    Wait(0.5);
    EXPECT_EQ(m_Save->m_BattleData.m_Supplies, supplies);
    EXPECT_EQ(In(sign, "get_btn").GetComponent<Selectable>()->IsInteractable(), false);
}

TEST_F(sign_wndTest, ADayShowsItsRewardAndMarksWhatWasClaimed) {
    m_Save->m_SignData = {1, 3, 0};
    auto sign = Open<sign_wnd>();
    EXPECT_EQ(TextOf(sign, "item_cell1/day_txt"), "Day 1");
    TapOn(In(sign, "get_btn"));
    EXPECT_EQ(m_Save->m_BattleData.m_Pieces, 40) << "day 4 of the first week gives medals";
    EXPECT_EQ(UIManager::GetWindow("reward_wnd").size(), 1u);
}

} // namespace
} // namespace spire
