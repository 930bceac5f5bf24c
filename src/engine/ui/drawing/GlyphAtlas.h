// The glyphs drawn so far, in one texture. As distance fields, each serves every size, scale and outline.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

#include <map>

namespace spire {

class GlyphAtlas {
public:
    struct Glyph {
        Rect box; // in ems from the pen; empty for a glyph without ink
        Rect uv;
    };

    // Rasterises it the first time. One for which there is no room is empty.
    const Glyph& Get(const Font& font, uint32_t id);
    Texture& GetTexture();

    bool IsFull() const { return m_IsFull; }
    // Makes room by forgetting every glyph.
    void Clear();

private:
    Glyph Add(const GlyphField& field);

    std::optional<Texture> m_Texture;
    std::map<std::pair<const Font*, uint32_t>, Glyph> m_Glyphs;
    // Glyphs stand side by side on shelves.
    Int2 m_Next;
    int m_ShelfHeight = 0;
    bool m_IsFull = false;
};

} // namespace spire
