#include "engine/ui/graphics/Text.h"

#include "engine/scene/Fields.h"
#include "engine/ui/drawing/GlyphAtlas.h"
#include "engine/ui/drawing/Painter.h"

namespace spire {
namespace {

const RegisterComponent<Text> s_Text("Text");

// In ems: how far a glyph's field reaches beyond its edge, and one pixel of that field.
constexpr float kSpread = static_cast<float>(GlyphField::kSpread) / GlyphField::kPixelsPerEm;
constexpr float kTexel = 1.f / GlyphField::kPixelsPerEm;

} // namespace

void Text::SetText(std::string_view text) {
    if (text == m_Text)
        return;
    m_Text = text;
    OnTextChanged();
}

void Text::SetFormat(const TextFormat& format) {
    if (std::exchange(m_Format, format) != format)
        OnTextChanged();
}

const TextLayout& Text::Layout() {
    TextLayout& layout = Shaped();
    if (std::exchange(m_ArrangedIn, Box()) != Box())
        layout.Arrange(Box());
    return layout;
}

Rect Text::Extent() {
    // Only a text that may spill has to be laid out to tell whether it is in sight.
    const bool spills = m_Format.overflow == TextOverflow::Spill;
    return Box().Grown(Vec2(m_Format.size) + (spills ? Vec2(PreferredWidth(), PreferredHeight()) : Vec2(0)));
}

void Text::Paint(Painter& painter) {
    if (Layout().Glyphs().empty())
        return;
    // What lies beneath the letters would show through them as they fade, so it fades sooner.
    const Color under = m_OutlineColor.WithAlpha(m_OutlineColor.a * GetColor().a * GetColor().a);
    const float outline = glm::clamp(m_Outline, 0.f, kSpread - kTexel);
    if (m_Shadow != Vec2(0))
        PaintGlyphs(painter, outline, m_Shadow, under);
    if (outline > 0)
        PaintGlyphs(painter, outline, {}, under);
    PaintGlyphs(painter, 0, {}, std::nullopt);
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", m_Text);
    fields("fontSize", m_Format.size);
    fields("minFontSize", m_Format.minSize);
    fields("lineSpacing", m_Format.lineSpacing);
    fields("letterSpacing", m_Format.letterSpacing);
    fields("align", m_Format.alignment);
    fields("overflow", m_Format.overflow);
    fields("wrap", m_Format.wrap);
    fields("markup", m_Format.markup);
    fields("outline", m_Outline);
    fields("shadow", m_Shadow);
    fields("outlineColor", m_OutlineColor);
}

void Text::OnTextChanged() {
    m_ShapedFor.reset();
    LayoutController::Invalidate(GetObject());
}

TextLayout& Text::Shaped() {
    if (const CjkFace face = Fonts::GetInstance().GetCjkFace(); std::exchange(m_ShapedFor, face) != face) {
        m_Layout.SetText(ShownText(), m_Format);
        m_ArrangedIn.reset();
    }
    return m_Layout;
}

void Text::PaintGlyphs(Painter& painter, float weight, Vec2 offset, std::optional<Color> ink) const {
    GlyphAtlas& atlas = painter.UseGlyphs();
    const float size = m_Layout.FontSize(), pixelsPerEm = size * painter.PixelsPerUnit();
    // The edge fades over one pixel of the screen, but must have done so within the field's reach.
    const float level = 0.5f - weight / (2 * kSpread), slope = std::max(2 * kSpread * pixelsPerEm, 0.6f / level);
    const Vec2 edge(slope, 0.5f - level * slope);
    const Vec2 trim(std::max(kSpread - weight - 0.5f / pixelsPerEm, kTexel / 2));

    std::optional<Color> current;
    for (const TextLayout::PlacedGlyph& placed : m_Layout.Glyphs()) {
        const GlyphAtlas::Glyph& glyph = atlas.Get(*placed.font, placed.id);
        if (glyph.box.Width() <= 0)
            continue;
        const Color own = placed.color ? placed.color->WithAlpha(placed.color->a * GetColor().a) : GetColor();
        if (std::exchange(current, ink.value_or(own)) != ink.value_or(own))
            painter.SetInk(*current, edge);
        const Rect box = glyph.box.Grown(-trim);
        painter.AddRect({placed.pen + (box.min + offset) * size, placed.pen + (box.max + offset) * size},
                        glyph.uv.Grown(-trim * glyph.uv.Size() / glyph.box.Size()));
    }
}

} // namespace spire
