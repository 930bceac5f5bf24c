/*
 * Lays short strings in boxes of known size and compares the glyph positions, colours and line
 * counts with figures worked out by hand. Nearly all checks go through Lay, which refills the one
 * layout of the fixture, so a check on m_Layout speaks of the latest call. The figures rest on a
 * size of 20, at which a Chinese character is 20 wide and a line is 24 tall.
 */
#include "engine/ui/text/TextLayout.h"
#include "engine/core/Strings.h"
#include "engine/ui/text/Fonts.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    // The returned reference is to m_Layout itself, so the next call changes what an earlier
    // result shows; copy a value before laying the text again.
    const TextLayout& Lay(std::string_view text, Vec2 box, TextFormat format = {}) {
        // This overwrites any size the caller put in the format. Sizes below 20 come from
        // shrinking alone.
        format.size = 20;
        m_Layout.SetText(text, format);
        m_Layout.Arrange({Vec2(0), box});
        return m_Layout;
    }

    // How many glyphs stand on each line.
    std::vector<int> LineLengths() const {
        std::map<float, int> lines;
        // Heights grow upwards, so the negated pen height makes the map run from the top line to
        // the bottom one. A line without glyphs leaves no entry, which is why "a\r\n\nbc" counts
        // as {1, 2}.
        for (const auto& glyph : m_Layout.Glyphs())
            ++lines[-glyph.pen.y];
        std::vector<int> lengths;
        for (const auto& line : lines)
            lengths.push_back(line.second);
        return lengths;
    }

    TextLayout m_Layout;
};

TEST_F(TextLayoutTest, BreaksLinesAsEachLanguageDoes) {
    // The box is 80 wide and holds four full-width characters. "合并炮塔。升级" would put the full stop
    // fifth, at the start of line two, so 塔 moves down with it and the lines hold 3 and 4. The
    // space at which a line breaks is not counted: "merge towers" gives 5 and 6.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"merge towers", {5, 6}},   {"a\r\n\nbc", {1, 2}},
        {"合并两座炮塔", {4, 2}},   {"合并炮塔。升级", {3, 4}}, // a full stop never begins a line
        {"タワー「合体」", {3, 4}},                             // nor does an opening bracket end one
        {"カードゲーム", {3, 3}},   {"ここでちょっと", {3, 4}}, // nor a long vowel mark or a small kana begin one
        {"WWW。", {2, 2}},          {"WW（W", {2, 2}},          // also where a word has to be split
        {"타워 합치세요", {2, 4}},                              // Korean words stay whole
        {"WWWWWWW", {3, 3, 1}},                                 // a word that fits no line is split
    };
    for (const auto& [text, lengths] : cases) {
        EXPECT_FALSE(Lay(text, {80, 200}).Overflows()) << text;
        EXPECT_EQ(LineLengths(), lengths) << text;
        EXPECT_EQ(m_Layout.MissingGlyph(), std::nullopt) << text;
    }
}

TEST_F(TextLayoutTest, WrapsThenShrinksThenCutsOrReports) {
    const TextFormat shrinking{.minSize = 10};
    // Two lines take 48, which fits a height of 50 at full size but not one of 22, so the second
    // call has to shrink the text.
    EXPECT_EQ(Lay("merge towers", {80, 50}, shrinking).FontSize(), 20);
    EXPECT_LT(Lay("merge towers", {80, 22}, shrinking).FontSize(), 15);
    EXPECT_FALSE(m_Layout.Overflows());
    EXPECT_EQ(Lay("Achievements", {90, 100}, shrinking).LineCount(), 1u) << "shrinks rather than split a word";
    // One line of this text is far too wide for 50, and a height of 12 leaves no room for more
    // lines even at the smallest size, so the layout must report the overflow.
    EXPECT_TRUE(Lay("merge two towers of a kind", {50, 12}, shrinking).Overflows());

    for (const bool wrap : {true, false}) {
        // The height of 24 takes exactly one line. The text has 14 letters, so fewer than 12
        // glyphs, with the ellipsis among them, show that it was cut.
        EXPECT_FALSE(
            Lay("merge two towers", {100, 24}, {.overflow = TextOverflow::Ellipsis, .wrap = wrap}).Overflows());
        EXPECT_EQ(m_Layout.LineCount(), 1u);
        EXPECT_LT(m_Layout.Glyphs().back().pen.x, 90);
        EXPECT_LT(m_Layout.Glyphs().size(), 12u);
    }
}

TEST_F(TextLayoutTest, AlignsAndMeasures) {
    const float width = Lay("Gold 120", {300, 100}, {.alignment = Alignment::BottomRight}).PreferredWidth();
    // The end of the range may lie past the text, which is 8 bytes long here.
    const Rect box = m_Layout.BoxesOf(0, 99).at(0);
    EXPECT_NEAR(box.min.x, 300 - width, 0.01);
    EXPECT_NEAR(box.min.y, 0, 0.01);
    EXPECT_FLOAT_EQ(m_Layout.PreferredHeight(width), 24);
    // Two units less than the text needs push "120" onto a second line, which doubles the height.
    EXPECT_FLOAT_EQ(m_Layout.PreferredHeight(width - 2), 48);
}

TEST_F(TextLayoutTest, ReadsMarkupUnlessToldNotTo) {
    // Colours nest: the first closing tag returns to the outer red for "d", and the second leaves
    // "e" without a colour of its own.
    const auto& glyphs = Lay("a<color=#ff0000>b<color=blue>c</color>d</color>e", {900, 30}).Glyphs();
    ASSERT_EQ(glyphs.size(), 5u);
    EXPECT_EQ(glyphs[2].color, Color::Parse("blue"));
    EXPECT_EQ(glyphs[3].color, Color::Parse("#f00"));
    EXPECT_EQ(glyphs[4].color, std::nullopt);

    // Whatever is not a complete, known tag is shown as typed. These literals are ASCII, so each
    // byte must give one glyph.
    for (const std::string_view literal : {"1<2>0", "</color>", "<color=nothing>", "<color=red", "<<>"})
        EXPECT_EQ(Lay(literal, {900, 30}).Glyphs().size(), literal.size()) << literal;
    EXPECT_EQ(Lay("<color=red>", {900, 30}, {.markup = false}).Glyphs().size(), 11u);
}

TEST_F(TextLayoutTest, FindsRangesAndPlaceholders) {
    // The picture is 30 high and 30 * 2 = 60 wide. It starts at 40 after two characters and ends
    // at 100; 和 fills the space up to 120, where 三 begins. 个 reaches the edge at 160, so 宝箱 wraps
    // and is 40 wide.
    const std::string text = "获得<quad ab=a name=b size=30 width=2 />和<color=blue>三个宝箱</color>";
    Lay(text, {160, 100}, {.alignment = Alignment::TopLeft});
    const Rect picture = m_Layout.Placeholders().at(0);
    EXPECT_NEAR(picture.min.x, 40, 0.01);
    EXPECT_NEAR(picture.Width(), 60, 0.01);
    EXPECT_NEAR(picture.Height(), 30, 0.01);

    // Ranges are byte offsets into the source with its markup, not glyph indexes. A range that
    // wraps yields one box for each line it touches.
    const auto boxes = m_Layout.BoxesOf(text.find("三"), text.find("</color>"));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(boxes[0].min.x, 120, 0.01);
    EXPECT_NEAR(boxes[1].Width(), 40, 0.01);
}

TEST_F(TextLayoutTest, PicksTheLanguagesGlyphsAndNamesMissingOnes) {
    // The id is copied out because the next Lay replaces the glyphs. Both faces draw the same code
    // point, so the glyph id is what tells them apart.
    const uint32_t chinese = Lay("骨", {99, 99}).Glyphs().at(0).id;
    Fonts::GetInstance().SetCjkFace(CjkFace::Japanese);
    EXPECT_NE(Lay("骨", {99, 99}).Glyphs().at(0).id, chinese);
    EXPECT_EQ(Lay("ok \U0001F409", {99, 99}).MissingGlyph(), U'\U0001F409');
}

TEST_F(TextLayoutTest, MissingFontsAreReportedOnceAndShowNothing) {
    m_Options.resourcesFolder = m_Data.Path();
    // The new resources folder takes effect at launch, so the engine has to start again before the
    // text is laid.
    Relaunch();
    EXPECT_TRUE(Lay("Build 建造", {9, 9}, {.overflow = TextOverflow::Ellipsis}).Glyphs().empty());
    EXPECT_EQ(Log::ErrorCount(), 2);
}

} // namespace
} // namespace spire
