/*
 * Checks the frame pacing and screen width that start-up works out from plain numbers.
 */
#include "app/procedures/StartLogic.h"

#include <gtest/gtest.h>

namespace spire {
namespace {

TEST(StartLogicTest, OnlyAStoredOneAsksForVerticalSync) {
    EXPECT_EQ(StartLogic::FramePace(1), std::pair(-1, 1));
    for (const int other : {0, 2, -1})
        EXPECT_EQ(StartLogic::FramePace(other), std::pair(55, 0)) << other;
}

TEST(StartLogicTest, TheScreenKeepsTheDisplaysShapeInWholeUnits) {
    // 1080 * 1280 / 2340 is 590.77, cut to 590. A display height of 0 gives 0 instead of a
    // division by zero.
    EXPECT_EQ(StartLogic::ScreenWidth(1080, 2340, 1280), 590);
    EXPECT_EQ(StartLogic::ScreenWidth(720, 1280, 1280), 720);
    EXPECT_EQ(StartLogic::ScreenWidth(720, 0, 1280), 0);
}

} // namespace
} // namespace spire
