// Shapes a text, breaks it into lines and fits it into a box. Needs no graphics context.
#pragma once

#include "engine/ui/layout/Alignment.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Markup.h"

namespace spire {

// What becomes of a text that does not fit even at its smallest size.
enum class TextOverflow {
    Report,   // it spills, and counts as a fault
    Ellipsis, // it is cut short
    Spill,    // it spills, as intended, and is not shrunk
};

constexpr auto EnumNames(TextOverflow) {
    return std::array{"report", "ellipsis", "spill"};
}

struct TextFormat {
    float size = 28;
    float minSize = 0; // to shrink to; 0 keeps the size
    float lineSpacing = 1;
    float letterSpacing = 0; // in ems
    Alignment alignment = Alignment::Center;
    TextOverflow overflow = TextOverflow::Report;
    bool wrap = true;
    bool markup = true;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

class TextLayout {
public:
    struct PlacedGlyph {
        const Font* font;
        uint32_t id;
        Vec2 pen;
        std::optional<Color> color;
    };

    void SetText(std::string_view text, const TextFormat& format);

    // At the full size: the width without wrapping, and the height when wrapped to `width`.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    // The first character that no font has.
    std::optional<char32_t> MissingGlyph() const;

    // Wraps, then shrinks, then cuts. Everything below describes the last arrangement.
    void Arrange(const Rect& box);

    float FontSize() const { return m_FontSize; }
    size_t LineCount() const { return m_Lines.size(); }
    bool Overflows() const { return m_Overflows; }
    const std::vector<PlacedGlyph>& Glyphs() const { return m_Placed; }

    // One box a line around the characters between two byte offsets of the source.
    std::vector<Rect> BoxesOf(size_t begin, size_t end) const;
    // The room left for each placeholder that shows, in order.
    std::vector<Rect> Placeholders() const;
    // For a text of one line: where the caret stands before a character, or after the last.
    float CaretX(size_t character) const;

private:
    struct Cell {
        float advance = 0; // in ems
        Vec2 pen;
        bool shown = false;
    };

    struct Line {
        size_t begin = 0, end = 0; // without the spaces at its end
        float width = 0;           // in ems
        bool splitsWord = false;
    };

    void Shape();
    void FindBreaks();
    // The line that starts at `next`, which moves on to the start of the following one.
    Line TakeLine(size_t& next, float width) const;
    Line LineOf(size_t begin, size_t end) const;
    float WrapWidth(float width, float fontSize) const;
    float Pitch() const;
    size_t LinesThatFit(float height) const;
    bool BreakLines(Vec2 room);
    void CutShort(Vec2 room);
    void Place(const Rect& box);
    Rect BoxOf(size_t character) const;

    TextFormat m_Format;
    Markup m_Markup;
    std::vector<ShapedGlyph> m_Shaped;
    std::vector<char> m_Breaks;
    std::vector<Cell> m_Cells;

    std::vector<Line> m_Lines;
    std::vector<ShapedGlyph> m_Ellipsis;
    std::vector<PlacedGlyph> m_Placed;
    Vec2 m_EndPen;
    float m_FontSize = 0;
    bool m_Overflows = false;
};

} // namespace spire
