/*
 * Checks how pointer events become touches, how window and screen positions convert, and which
 * addresses get through to the browser.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

using InputTest = EngineTest;
using Kind = InputEvent::Kind;

TEST_F(InputTest, AFlickWithinOneFrameStillBeginsMovesAndEnds) {
    Input::Post({Kind::PointerDown, {10, 80}});
    Input::Post({Kind::PointerMove, {20, 80}});
    Input::Post({Kind::PointerUp, {30, 80}});
    // All three events are posted before the first step, yet each phase gets its own frame. Height
    // 80 from the top is 1280 - 80 = 1200 from the bottom.
    for (const auto& [phase, x] :
         {std::pair(TouchPhase::Began, 10), {TouchPhase::Moved, 30}, {TouchPhase::Ended, 30}}) {
        Step();
        ASSERT_TRUE(Input::GetTouch());
        EXPECT_EQ(Input::GetTouch()->phase, phase);
        EXPECT_EQ(Input::GetTouch()->position, Vec2(x, 1200));
    }
    Step();
    EXPECT_FALSE(Input::GetTouch());
}

TEST_F(InputTest, AWindowOfAnotherShapeHasBarsThatThePointerAllowsFor) {
    Screen::SetWindowSize({1000, 640});
    Screen::SetResolution({960, 1280});
    EXPECT_EQ(Screen::PixelSize(), Int2(480, 640));
    // The bars are (1000 - 480) / 2 = 260 wide, so the right edge is at 260 + 480 = 740.
    EXPECT_EQ(Screen::FromWindow({260, 0}), Vec2(0, 1280));
    EXPECT_EQ(Screen::ToWindow({960, 0}), Vec2(740, 640));
    Screen::SetWindowSize({300, 1000});
    // Holding to 3:4 would give a height of 400; a tall window gets more.
    EXPECT_EQ(Screen::PixelSize(), Int2(300, 700));
}

TEST_F(InputTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    m_Options.application.browser = [&](const std::string& address) { return opened.push_back(address), Status(); };
    // The new browser function takes effect with the relaunch.
    Relaunch();
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:1", "https://example.org/a?b=$(c)"})
        (void)Application::OpenAddress(address);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=$(c)"));
}

} // namespace
} // namespace spire
