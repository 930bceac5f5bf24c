/*
 * Rasterises glyphs on demand and packs them into one texture, left to right on shelves that stack
 * along y. Once a glyph does not fit, nothing more is added until Clear, after which earlier uvs
 * no longer hold.
 */
#include "engine/ui/drawing/GlyphAtlas.h"

#include <algorithm>

namespace spire {
namespace {

// Room for some five hundred ideographs: several screens of them.
constexpr Int2 kSize{1024, 2048};

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Font& font, uint32_t id) {
    // When the atlas is full, the new entry stays an empty glyph until Clear.
    const auto [entry, isNew] = m_Glyphs.try_emplace({&font, id});
    if (isNew && !m_IsFull)
        entry->second = Add(font.Rasterise(id));
    return entry->second;
}

Texture& GlyphAtlas::GetTexture() {
    if (!m_Texture)
        m_Texture.emplace(Bitmap(kSize), Texture::Use::Updatable);
    return *m_Texture;
}

void GlyphAtlas::Clear() {
    m_Glyphs.clear();
    m_Next = Int2(0);
    m_ShelfHeight = 0;
    m_IsFull = false;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphField& field) {
    // At x = 1000 a glyph 40 wide would reach 1040, past 1024, so it opens a shelf above the
    // tallest glyph of this one.
    if (m_Next.x + field.size.x > kSize.x)
        m_Next = {0, m_Next.y + std::exchange(m_ShelfHeight, 0)};
    m_IsFull = m_Next.y + field.size.y > kSize.y || field.size.x > kSize.x;
    if (m_IsFull)
        return {};

    Bitmap bitmap(field.size);
    // Puts the distance into the top byte, the alpha that the glyph shader reads.
    std::ranges::transform(field.pixels, bitmap.pixels.begin(), [](uint32_t value) { return value << 24; });
    GetTexture().Update(m_Next, bitmap);

    constexpr float kEm = GlyphField::kPixelsPerEm;
    Glyph glyph{{Vec2(field.origin) / kEm, Vec2(field.origin + field.size) / kEm},
                {Vec2(m_Next) / Vec2(kSize), Vec2(m_Next + field.size) / Vec2(kSize)}};
    m_Next.x += field.size.x;
    m_ShelfHeight = std::max(m_ShelfHeight, field.size.y);
    return glyph;
}

} // namespace spire
