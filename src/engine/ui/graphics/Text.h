// Shows a text in its rectangle, with an outline and a shadow.
#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/TextLayout.h"

namespace spire {

// A colour in the markup takes the place of the graphic's, but for its alpha.
class Text : public Graphic, public Measurable {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);

    const TextFormat& GetFormat() const { return m_Format; }
    void SetFormat(const TextFormat& format);

    // As it is drawn now, in its own space. Tells whether it overflows or lacks a glyph, and where its parts are.
    const TextLayout& Layout();

    float PreferredWidth() override { return Shaped().PreferredWidth(); }
    float PreferredHeight() override { return Shaped().PreferredHeight(Box().Width()); }

    Rect Extent() override;
    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;

protected:
    // What is laid out. A subclass may show something other than the text, which it works out in `OnTextChanged`.
    virtual std::string_view ShownText() const { return m_Text; }
    // After each change of the text or its format. An override calls this one. A template's text comes without a call.
    virtual void OnTextChanged();

private:
    Rect Box() const { return GetRect() ? GetRect()->LocalRect() : Rect(); }
    TextLayout& Shaped();
    // Every glyph, grown by `weight` and moved by `offset`, both in ems. Without `ink` each has its own colour.
    void PaintGlyphs(Painter& painter, float weight, Vec2 offset, std::optional<Color> ink) const;

    std::string m_Text;
    TextFormat m_Format;
    // In ems, so they shrink with the text. An outline can be up to 0.14 wide.
    float m_Outline = 0;
    Vec2 m_Shadow;
    Color m_OutlineColor = kBlack;

    TextLayout m_Layout;
    std::optional<CjkFace> m_ShapedFor;
    std::optional<Rect> m_ArrangedIn;
};

} // namespace spire
