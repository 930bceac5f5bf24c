/*
 * Checks two windows that have little to do by themselves: the busy text, whose clock is moved by
 * calling `UpdateText` with milliseconds, and the click mask, which runs one stored callback for
 * each tap.
 */
#include "ui/common/WindowTest.h"
#include "ui/common/busy_wnd.h"
#include "ui/common/click_mask_wnd.h"

namespace spire {
namespace {

using IdleWindowsTest = WindowTest;

TEST_F(IdleWindowsTest, TheBusyTextCountsHalfSecondsInDotsAndBeginsAgain) {
    const auto busy = UIManager::OpenWindowEX<busy_wnd>();
    busy->m_strBusyTips = "Waiting";
    // The text control is used below, so the window has to be shown first.
    ASSERT_TRUE(StepUntil([&] { return busy->IsShown(); }));
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        busy->UpdateText(500);
        texts.push_back(busy->m_txttips->GetText());
    }
    // At 2000 ms the count begins again, and the dots stay until the next half-second.
    EXPECT_THAT(texts,
                testing::ElementsAre("Waiting.", "Waiting..", "Waiting...", "Waiting...", "Waiting.", "Waiting.."));
}

TEST_F(IdleWindowsTest, TheMaskClosesWhatItCoversNewestFirstAndThenItself) {
    const auto mask = Open<click_mask_wnd>();
    std::vector<int> closed;
    mask->AddMask([&] { closed.push_back(1); });
    mask->AddMask([&] { closed.push_back(2); });
    TapOn(In(mask, "WindowContent/mask"));
    EXPECT_THAT(closed, testing::ElementsAre(2));
    // One callback is still waiting, so the mask stays. It closes with the tap that runs the last
    // one.
    EXPECT_TRUE(mask->IsShown());
    TapOn(In(mask, "WindowContent/mask"));
    EXPECT_THAT(closed, testing::ElementsAre(2, 1));
    EXPECT_FALSE(mask->IsShown());
}

} // namespace
} // namespace spire
