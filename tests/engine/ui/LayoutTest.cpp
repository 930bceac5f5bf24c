/*
 * Checks where layouts put their children and how sizes that depend on text settle. Positions are
 * compared by the middle of each child, so its pivot makes no difference, and an inactive child
 * among them must take no room. Children without a size are 100 units square.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/Text.h"

namespace spire {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, PlacesActiveChildren) {
    const std::tuple<const char*, Vec2, Vec2> firstAndLast[] = {
        {R"(RowLayout spacing="10")", {-110, 0}, {110, 0}},
        {R"(RowLayout align="top-right" padding="0 0 20 30")", {-70, 120}, {130, 120}},
        {R"(ColumnLayout share="true" spacing="20" align="left")", {-150, 140}, {-150, -140}},
        {R"(GridLayout cell="150 50" spacing="20" align="top")", {-85, 175}, {0, 105}},
    };
    for (const auto& [layout, first, last] : firstAndLast) {
        Show(Format(R"(<rect size="400"><{0}/><rect name="first"/><rect active="false"/><rect/>
                       <rect name="last" pivot="top left"/></rect>)",
                    layout));
        EXPECT_THAT(MiddleOf(Named("first")), IsNear(first)) << layout;
        EXPECT_THAT(MiddleOf(Named("last")), IsNear(last)) << layout;
    }
}

TEST_F(LayoutTest, NestedSizesFollowTheirTextWithinOneFrame) {
    Show(R"(<rect name="bubble"><FitContent height="true"/><ColumnLayout fill="true" padding="10"/>
              <rect name="icon"/><rect name="text"><Text fontSize="20" text="塔"/><FitContent height="true"/></rect>
            </rect>)");
    // Padding of 20, the icon's 100 and one line of text at 24.
    EXPECT_FLOAT_EQ(Named("bubble").GetRect()->Size().y, 144);
    Get<Text>("text").SetText("合并两座炮塔");
    Named("icon").SetActive(false);
    Step();
    // Without the icon, and with the longer text broken into two lines: 20 + 48. One step has to
    // carry the change from the text through its rectangle up to the bubble.
    EXPECT_FLOAT_EQ(Named("bubble").GetRect()->Size().y, 68);
    EXPECT_THAT(MiddleOf(Named("text")), IsNear(Vec2(0)));
}

} // namespace
} // namespace spire
