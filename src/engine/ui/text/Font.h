// One face of a font file: which characters it has, how they are spaced, and their shapes.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

#include <memory>
#include <span>
#include <vector>

namespace spire {

class Font;

// Lengths are in ems.
struct ShapedGlyph {
    const Font* font = nullptr;
    uint32_t id = 0;        // 0 is the sign for a missing glyph
    uint32_t character = 0; // index of the first character that it stands for
    float advance = 0;
    Vec2 offset;
};

// A glyph as each pixel's distance to its edge: 0.5 on the edge, 1 at `kSpread` pixels inside, 0 as far outside.
struct GlyphField {
    static constexpr int kPixelsPerEm = 48;
    static constexpr int kSpread = 8;

    Int2 origin; // of the bottom left pixel, from the pen
    Int2 size;
    std::vector<uint8_t> pixels; // bottom row first
};

class Font {
public:
    static Result<std::unique_ptr<Font>> Open(const std::shared_ptr<const std::string>& file, int faceIndex);
    ~Font();

    bool Has(char32_t character) const;
    // Appends the glyphs of the characters from `begin` up to `end`.
    void Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const;
    // Empty for a glyph without ink.
    GlyphField Rasterise(uint32_t glyph) const;

private:
    struct Backend;

    Font();

    std::unique_ptr<Backend> m_Backend;
};

} // namespace spire
