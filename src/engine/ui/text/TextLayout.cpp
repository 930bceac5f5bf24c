/*
 * Turns a string into placed glyphs in two stages. SetText reads the markup, shapes the characters
 * and finds where lines may end; Arrange then breaks, shrinks, cuts and places the result, and can
 * run again for another box without new shaping. The cells, one for each character, join the
 * stages: Shape fills in their advances in ems, Place their pens in the box's units. As ems do not
 * depend on the font size, trying a smaller size only means dividing the box by it. BoxesOf,
 * Placeholders and CaretX read what Place left, so they need an Arrange after each SetText.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Fonts.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>

namespace spire {
namespace {

// In ems. The baseline lies so that capitals, digits and ideographs all stand in the middle of their line.
constexpr float kLineHeight = 1.2f;
// With half a line height this puts the first baseline 0.6 + 0.365 = 0.965 em below the top of its
// line.
constexpr float kMiddleAboveBaseline = 0.365f;
// Absorbs rounding, so that a text does not wrap in a box exactly as wide as its PreferredWidth.
constexpr float kSlack = 0.01f;
// As a width to wrap to, no line ever exceeds it, so only a newline ends one.
constexpr float kEndless = std::numeric_limits<float>::infinity();

bool IsHangul(char32_t character) {
    return character >= U'가' && character <= U'힣';
}

// The newline counts as blank so that LineOf trims it along with the spaces before it.
bool IsBlank(char32_t character) {
    return character == ' ' || character == '\n' || character == U'\u3000';
}

// Chinese and Japanese lines never begin with these: closing brackets and quotes, stops and commas, the long vowel
// mark, small kana, iteration marks and the like. Some of them may begin a line by the library's rules alone.
constexpr std::u32string_view kNeverFirst = U")]}»’”、。，．：；！？‥…・ー～〜〉》」』】〕〗〙〛〞〟"
                                            U"ぁぃぅぇぉっゃゅょゎゕゖゝゞァィゥェォッャュョヮヵヶヽヾ々〻"
                                            U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
                                            U"）］｝｠，．：；！？％｡｣､･ｧｨｩｪｫｬｭｮｯｰ";
// Nor do they end with an opening bracket or quote.
constexpr std::u32string_view kNeverLast = U"([{«‘“〈《「『【〔〖〘〚〝（［｛｟｢";

// Whether a line may end between the two characters, as far as Chinese and Japanese typesetting goes.
bool MayEndBetween(char32_t last, char32_t first) {
    return kNeverFirst.find(first) == kNeverFirst.npos && kNeverLast.find(last) == kNeverLast.npos;
}

} // namespace

void TextLayout::SetText(std::string_view text, const TextFormat& format) {
    m_Format = format;
    // The size is a divisor from here on, so it must not be 0.
    m_Format.size = std::clamp(format.size, 1.f, 1000.f);
    m_Markup.Read(text, format.markup, m_Format.size);
    Shape();
    FindBreaks();
}

void TextLayout::Shape() {
    const std::u32string& text = m_Markup.Characters();
    // Newlines and placeholders have no font, and so no glyphs, but they keep their cells.
    const auto fontOf = [&](size_t i) {
        return text[i] == '\n' || m_Markup.StyleOf(i).room.y > 0 ? nullptr : Fonts::GetInstance().For(text[i]);
    };
    m_Shaped.clear();
    for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const Font* font = fontOf(begin);
        // Neighbours with the same font are shaped together. As `end` moves before the test, a run
        // holds at least one character.
        while (++end < text.size() && fontOf(end) == font) {
        }
        if (font)
            font->Shape(text, begin, end, m_Shaped);
    }

    m_Cells.resize(text.size());
    // Overwrites the whole cell, pen and all, since resize keeps old ones. A placeholder 42 wide
    // at size 28 advances 1.5 em.
    for (size_t i = 0; i < text.size(); ++i)
        m_Cells[i] = {m_Markup.StyleOf(i).room.x / m_Format.size};
    for (ShapedGlyph& glyph : m_Shaped) {
        float& advance = m_Cells[glyph.character].advance;
        // Half the letter spacing goes on each side: at 0.1, a glyph with an advance of 0.5 moves
        // right by 0.05 and its cell grows to 0.6. A further glyph of the same character starts
        // where the cell ended so far.
        glyph.offset.x += advance + m_Format.letterSpacing / 2;
        advance += glyph.advance + (glyph.advance > 0 ? m_Format.letterSpacing : 0);
    }
}

void TextLayout::FindBreaks() {
    [[maybe_unused]] static const bool s_Ready = (init_linebreak(), true);
    const std::u32string& text = m_Markup.Characters();
    // TakeLine indexes this even when wrapping is off, so it must match the text in length.
    m_Breaks.assign(text.size(), LINEBREAK_NOBREAK);
    if (text.empty() || !m_Format.wrap)
        return;
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, m_Breaks.data());
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        // Korean is written with spaces, and reads best when its words stay whole.
        const bool hangulWord = !IsBlank(text[i]) && IsHangul(text[i + 1]);
        // Entry i is about the place after character i. In "가나 다" the break inside the first word
        // goes and the one after the space stays. Only allowed breaks are taken back, never added.
        if (m_Breaks[i] == LINEBREAK_ALLOWBREAK && (hangulWord || !MayEndBetween(text[i], text[i + 1])))
            m_Breaks[i] = LINEBREAK_NOBREAK;
    }
}

// Blanks at the end count neither for the width nor as part of the line, so they do not shift
// centred or right-aligned text. A line of blanks alone comes out empty.
TextLayout::Line TextLayout::LineOf(size_t begin, size_t end) const {
    while (end > begin && IsBlank(m_Markup.Characters()[end - 1]))
        --end;
    Line line{begin, end};
    for (size_t i = begin; i < end; ++i)
        line.width += m_Cells[i].advance;
    return line;
}

// Adds up advances until one goes too far, then returns to the last allowed break. With 0.5 em a
// character and a width of 2, "ab cd" overflows at "d" with lastBreak at 3: the line is "ab", and
// `next` becomes 3.
TextLayout::Line TextLayout::TakeLine(size_t& next, float width) const {
    const std::u32string& text = m_Markup.Characters();
    const size_t begin = next;
    size_t lastBreak = begin;
    float used = 0;
    while (next < text.size()) {
        used += m_Cells[next].advance;
        // The first character is taken however wide it is, or the callers' loops would never end.
        // Blanks may hang over the edge, as LineOf trims them.
        if (used > width + kSlack && next > begin && !IsBlank(text[next])) {
            const bool splitsWord = lastBreak == begin;
            // A split keeps to the same rules wherever it can.
            for (size_t split = next; splitsWord && split > begin + 1; --split) {
                // If "。" is what overflows, the split moves back by one, and the character before
                // it goes along to the next line. If no place will do, `next` stays where the
                // overflow was.
                if (MayEndBetween(text[split - 1], text[split])) {
                    next = split;
                    break;
                }
            }
            next = splitsWord ? next : lastBreak;
            Line line = LineOf(begin, next);
            line.splitsWord = splitsWord;
            return line;
        }
        if (m_Breaks[next] == LINEBREAK_ALLOWBREAK)
            lastBreak = next + 1;
        // The newline belongs to the line it ends, so "a\n" is one line and not two.
        if (text[next++] == '\n')
            break;
    }
    return LineOf(begin, next);
}

float TextLayout::WrapWidth(float width, float fontSize) const {
    return m_Format.wrap ? width / fontSize : kEndless;
}

float TextLayout::Pitch() const {
    // The lower limit keeps this positive, as LinesThatFit divides by it.
    return kLineHeight * std::max(m_Format.lineSpacing, 0.1f);
}

float TextLayout::PreferredWidth() const {
    float widest = 0;
    for (size_t next = 0; next < m_Cells.size();)
        widest = std::max(widest, TakeLine(next, kEndless).width);
    return widest * m_Format.size;
}

float TextLayout::PreferredHeight(float width) const {
    int lines = 0;
    for (size_t next = 0; next < m_Cells.size(); ++lines)
        TakeLine(next, WrapWidth(width, m_Format.size));
    // Line spacing applies between lines only: three lines at size 28 and spacing 1.5 take (2 *
    // 1.8 + 1.2) * 28 = 134.4. An empty text is as high as one line.
    return (std::max(lines - 1, 0) * Pitch() + kLineHeight) * m_Format.size;
}

std::optional<char32_t> TextLayout::MissingGlyph() const {
    // Glyph 0 is what a font gives for a character it lacks.
    const auto missing = std::ranges::find(m_Shaped, 0u, &ShapedGlyph::id);
    return missing == m_Shaped.end() ? std::nullopt : std::optional(m_Markup.Characters()[missing->character]);
}

void TextLayout::Arrange(const Rect& box) {
    const bool shrinks = m_Format.minSize > 0 && m_Format.overflow != TextOverflow::Spill;
    const float smallest = shrinks ? std::min(m_Format.minSize, m_Format.size) : m_Format.size;
    m_FontSize = m_Format.size;
    bool fits = BreakLines(box.Size());
    // A split word is reason enough to shrink, but at the smallest size it is accepted. From 28
    // down to 24.5 the sizes tried are 28, 27, 26, 25 and 24.5.
    while ((!fits || std::ranges::any_of(m_Lines, &Line::splitsWord)) && m_FontSize > smallest) {
        m_FontSize = std::max(smallest, m_FontSize - 1);
        fits = BreakLines(box.Size());
    }
    m_Overflows = !fits && m_Format.overflow == TextOverflow::Report;
    // Place draws whatever is in here, so the last arrangement's ellipsis has to go.
    m_Ellipsis.clear();
    if (!fits && m_Format.overflow == TextOverflow::Ellipsis)
        CutShort(box.Size());
    Place(box);
}

// The gaps above the first line and below the last may stick out of the box.
size_t TextLayout::LinesThatFit(float height) const {
    // The first line needs 1 em instead of 1.2. At size 28 a height of 62 holds two lines, though
    // PreferredHeight asks 67.2 for them.
    const float spare = height / m_FontSize - 1 + kSlack;
    return spare >= 0 ? 1 + static_cast<size_t>(std::min(spare / Pitch(), 1e6f)) : 0;
}

bool TextLayout::BreakLines(Vec2 room) {
    m_Lines.clear();
    for (size_t next = 0; next < m_Cells.size();)
        m_Lines.push_back(TakeLine(next, WrapWidth(room.x, m_FontSize)));
    // The width needs its own check: without wrapping, or with a single wide character, a line can
    // exceed the box.
    return m_Lines.size() <= LinesThatFit(room.y) &&
           std::ranges::all_of(m_Lines, [&](const Line& line) { return line.width <= room.x / m_FontSize + kSlack; });
}

void TextLayout::CutShort(Vec2 room) {
    const Font* font = Fonts::GetInstance().For(U'…');
    if (!font)
        return;
    // One line stays even in a box too low for it. An empty text always fits, so there is a line
    // here to keep.
    const size_t kept = std::clamp<size_t>(LinesThatFit(room.y), 1, m_Lines.size());
    const float width = room.x / m_FontSize;
    const auto tooWide = std::ranges::find_if(m_Lines, [&](const Line& line) { return line.width > width + kSlack; });
    // The text ends at the first line that is too wide, even if more would fit below.
    const size_t count = std::min<size_t>(kept, tooWide - m_Lines.begin() + 1);
    // Here a single line is merely too high, and an ellipsis would not help.
    if (count == m_Lines.size() && tooWide == m_Lines.end())
        return;
    m_Lines.resize(count);
    font->Shape(U"…", 0, 1, m_Ellipsis);

    Line& last = m_Lines.back();
    while (last.end > last.begin && last.width + m_Ellipsis[0].advance > width)
        last.width -= m_Cells[--last.end].advance;
    // Trims blanks now left before the ellipsis, whose advance is then added so that alignment
    // counts it.
    last = LineOf(last.begin, last.end);
    last.width += m_Ellipsis[0].advance;
}

void TextLayout::Place(const Rect& box) {
    const Vec2 share = SpareShare(m_Format.alignment);
    const float height = ((std::max<size_t>(m_Lines.size(), 1) - 1) * Pitch() + kLineHeight) * m_FontSize;
    // Y points up. One line of size 28 centred in a height of 100 has its baseline 33.2 + 27.02 =
    // 60.22 below the top, which puts its middle, 10.22 higher, at the box's centre.
    float baseline =
        box.max.y - (box.Height() - height) * share.y - (kLineHeight / 2 + kMiddleAboveBaseline) * m_FontSize;
    // Gives an empty text a place for its caret.
    m_EndPen = {box.min.x + box.Width() * share.x, baseline};
    for (Cell& cell : m_Cells)
        cell.shown = false;
    for (const Line& line : m_Lines) {
        m_EndPen = {box.min.x + (box.Width() - line.width * m_FontSize) * share.x, baseline};
        for (size_t i = line.begin; i < line.end; ++i) {
            m_Cells[i].pen = m_EndPen;
            m_Cells[i].shown = true;
            m_EndPen.x += m_Cells[i].advance * m_FontSize;
        }
        baseline -= Pitch() * m_FontSize;
    }

    m_Placed.clear();
    for (const ShapedGlyph& glyph : m_Shaped) {
        if (const Cell& cell = m_Cells[glyph.character]; cell.shown) {
            m_Placed.push_back(
                {glyph.font, glyph.id, cell.pen + glyph.offset * m_FontSize, m_Markup.StyleOf(glyph.character).color});
        }
    }
    // After the loop m_EndPen stands behind the last line, which is where the ellipsis belongs.
    for (const ShapedGlyph& glyph : m_Ellipsis)
        m_Placed.push_back({glyph.font, glyph.id, m_EndPen});
}

Rect TextLayout::BoxOf(size_t character) const {
    const Cell& cell = m_Cells[character];
    const float room = m_Markup.StyleOf(character).room.y;
    // A placeholder shrinks with the text: a room 42 high at size 28 becomes 30 at size 20.
    const float height = (room > 0 ? room / m_Format.size : kLineHeight) * m_FontSize;
    const Vec2 min = cell.pen + Vec2(0, kMiddleAboveBaseline * m_FontSize - height / 2);
    return {min, min + Vec2(cell.advance * m_FontSize, height)};
}

std::vector<Rect> TextLayout::BoxesOf(size_t begin, size_t end) const {
    std::vector<Rect> boxes;
    for (const Line& line : m_Lines) {
        const size_t before = boxes.size();
        for (size_t i = line.begin; i < line.end; ++i) {
            // The range is in bytes of the source, while `i` counts characters after markup, hence
            // the stored offset.
            if (const size_t offset = m_Markup.StyleOf(i).offset; offset < begin || offset >= end)
                continue;
            if (boxes.size() == before)
                boxes.push_back(BoxOf(i));
            else
                boxes.back() = boxes.back().Union(BoxOf(i));
        }
    }
    return boxes;
}

std::vector<Rect> TextLayout::Placeholders() const {
    std::vector<Rect> boxes;
    for (size_t i = 0; i < m_Cells.size(); ++i) {
        if (m_Cells[i].shown && m_Markup.StyleOf(i).room.y > 0)
            boxes.push_back(BoxOf(i));
    }
    return boxes;
}

float TextLayout::CaretX(size_t character) const {
    // Advances are summed because trailing blanks get no pen. In a text of blanks alone even the
    // first has none, and m_EndPen marks the start.
    float x = !m_Cells.empty() && m_Cells[0].shown ? m_Cells[0].pen.x : m_EndPen.x;
    for (size_t i = 0; i < std::min(character, m_Cells.size()); ++i)
        x += m_Cells[i].advance * m_FontSize;
    return x;
}

} // namespace spire
