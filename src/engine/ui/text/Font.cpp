/*
 * Opens a font face for both FreeType and HarfBuzz, shapes text into glyphs spaced in ems, and
 * draws glyphs as distance fields. Open sets up both libraries over the same bytes, and the other
 * methods rely on its success. Rasterise joins two views of a glyph: distances to its outline, cut
 * into straight segments, and a coverage bitmap that tells inside from outside. Although the
 * methods are const, calls share one shaping buffer and the face's one glyph slot, so two threads
 * must not use a Font at the same time.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace spire {
namespace {

// A glyph's contours as straight pieces, in pixels.
class Contours {
public:
    // The ends always differ, as LineTo drops empty pieces; SquaredDistances divides by the
    // squared length.
    struct Segment {
        Vec2 from, to;
    };

    explicit Contours(FT_Outline& outline) {
        using Point = const FT_Vector*;
        // In the order of FT_Outline_Funcs: move, line, conic, cubic. Its shift and delta stay
        // zero, so coordinates arrive unscaled.
        const FT_Outline_Funcs steps{
            [](Point to, void* self) { return Self(self).MoveTo(Pixels(to)); },
            [](Point to, void* self) { return Self(self).LineTo(Pixels(to)); },
            [](Point c, Point to, void* self) { return Self(self).ConicTo(Pixels(c), Pixels(to)); },
            [](Point c, Point d, Point to, void* self) {
                return Self(self).CubicTo(Pixels(c), Pixels(d), Pixels(to));
            }};
        FT_Outline_Decompose(&outline, &steps, this);
    }

    const std::vector<Segment>& Segments() const { return m_Segments; }

private:
    static Contours& Self(void* self) { return *static_cast<Contours*>(self); }
    // Outline coordinates are in 64ths of a pixel: 96 is 1.5 pixels.
    static Vec2 Pixels(const FT_Vector* point) { return Vec2(point->x, point->y) / 64.f; }

    int MoveTo(Vec2 to) {
        m_Pen = to;
        // Zero tells FT_Outline_Decompose to go on; any other value would end it.
        return 0;
    }

    int LineTo(Vec2 to) {
        if (to != m_Pen)
            m_Segments.push_back({m_Pen, to});
        return MoveTo(to);
    }

    int ConicTo(Vec2 control, Vec2 to) {
        // The same curve as a cubic, whose control points lie two thirds of the way from each end
        // to the single one.
        return CubicTo(Lerp(m_Pen, control, 2.f / 3), Lerp(to, control, 2.f / 3), to);
    }

    int CubicTo(Vec2 first, Vec2 second, Vec2 to) {
        // Kept aside because each LineTo below moves the pen.
        const Vec2 from = m_Pen;
        // One piece for every 1.5 pixels between the ends, so 9 pixels give 6. At least two, or a
        // curve with close ends would lose its bend.
        const int pieces = std::clamp(static_cast<int>(Distance(from, to) / 1.5f), 2, 12);
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / pieces, u = 1 - t;
            LineTo(u * u * u * from + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * to);
        }
        // Ends on the given point itself, not on a rounded sum, so that the next piece joins
        // exactly.
        return LineTo(to);
    }

    std::vector<Segment> m_Segments;
    Vec2 m_Pen;
};

// For each pixel of the field, the square of its distance to the nearest contour, up to the spread.
std::vector<float> SquaredDistances(const Contours& contours, const GlyphField& field) {
    constexpr float kReach = GlyphField::kSpread;
    // Pixels that no segment reaches keep this value, and end up at the far ends of the scale.
    std::vector<float> nearest(field.size.x * field.size.y, kReach * kReach);
    for (const auto& segment : contours.Segments()) {
        // Moves the segment to a grid where whole numbers are pixel centres: with the origin at
        // -8, an x of 0.5 becomes 0.5 + 8 - 0.5 = 8, the middle of column 8.
        const Vec2 from = segment.from - Vec2(field.origin) - 0.5f, along = segment.to - segment.from;
        const Int2 low = glm::max(Int2(glm::min(from, from + along) - kReach), 0);
        const Int2 high = glm::min(Int2(glm::max(from, from + along) + kReach), field.size - 1);
        // Its dot product with a point tells how far along the segment the point lies, 0 at the
        // start and 1 at the end. Clamping that share measures points past an end to the end
        // itself.
        const Vec2 projector = along / Dot(along, along);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 point = Vec2(x, y) - from, gap = point - along * Clamp01(Dot(point, projector));
                float& best = nearest[y * field.size.x + x];
                best = std::min(best, Dot(gap, gap));
            }
        }
    }
    return nearest;
}

float CoverageAt(const FT_Bitmap& bitmap, Int2 pixel) {
    const Int2 size(bitmap.width, bitmap.rows);
    // The margin that Rasterise adds around the ink lies outside the bitmap and counts as empty.
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size.x || pixel.y >= size.y)
        return 0;
    // The bitmap's rows run from the top down, those of the field from the bottom up.
    return bitmap.buffer[(size.y - 1 - pixel.y) * bitmap.pitch + pixel.x] / 255.f;
}

} // namespace

struct Font::Backend {
    // Neither library copies the bytes, so they must outlive the face and the shaper. As a member,
    // this is released only after the destructor's body has run.
    std::shared_ptr<const std::string> file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    ~Backend() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // Closes the face along with the library.
        FT_Done_FreeType(library);
    }
};

Font::Font() : m_Backend(std::make_unique<Backend>()) {}
Font::~Font() = default;

Result<std::unique_ptr<Font>> Font::Open(const std::shared_ptr<const std::string>& file, int faceIndex) {
    std::unique_ptr<Font> font(new Font);
    Backend& backend = *font->m_Backend;
    backend.file = file;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file->data());
    // The FreeType calls return nonzero on failure, and the chain stops at the first. A pixel
    // width of 0 means the same as the height.
    if (FT_Init_FreeType(&backend.library) ||
        FT_New_Memory_Face(backend.library, bytes, file->size(), faceIndex, &backend.face) ||
        !FT_IS_SCALABLE(backend.face) || FT_Set_Pixel_Sizes(backend.face, 0, GlyphField::kPixelsPerEm))
        return Failure("not a font with a face {0}", faceIndex);

    hb_blob_t* blob = hb_blob_create(file->data(), file->size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, faceIndex);
    backend.shaper = hb_font_create(face);
    // The shaper holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return font;
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(m_Backend->shaper, character, &glyph);
}

void Font::Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const {
    hb_buffer_t* buffer = m_Backend->buffer;
    hb_buffer_clear_contents(buffer);
    // Hands over the whole text and marks the part to shape, so that neighbours count as context
    // and clusters are indices into the text, not counted from `begin`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), begin, end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // The face already is the language's own; the user's locale must not swap its glyphs.
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    // Fills in only what is still unset, here the script, so it has to follow the direction and
    // language.
    hb_buffer_guess_segment_properties(buffer);
    // Joined letters would take the caret's place between them, and blur under a heavy outline.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(m_Backend->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font measures in the face's own units: an advance of 500 at 1000 units per em
    // becomes 0.5.
    const float toEms = 1.f / m_Backend->face->units_per_EM;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, places[i].x_advance * toEms,
                          Vec2(places[i].x_offset, places[i].y_offset) * toEms});
    }
}

GlyphField Font::Rasterise(uint32_t glyph) const {
    FT_GlyphSlot slot = m_Backend->face->glyph;
    if (FT_Load_Glyph(m_Backend->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    // Taken before FT_Render_Glyph turns the slot from an outline into a bitmap.
    const Contours contours(slot->outline);
    if (contours.Segments().empty() || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL))
        return {};

    constexpr int kSpread = GlyphField::kSpread;
    const Int2 ink(slot->bitmap.width, slot->bitmap.rows);
    // The bitmap is placed by its top left corner, the field by its bottom left. A top of 35 with
    // 40 rows gives an origin of 35 - 40 - 8 = -13 and a height of 56.
    GlyphField field{Int2(slot->bitmap_left, slot->bitmap_top - ink.y) - kSpread, ink + 2 * kSpread};
    const std::vector<float> distances = SquaredDistances(contours, field);
    field.pixels.resize(distances.size());
    for (int i = 0; i < std::ssize(distances); ++i) {
        // Coverage tells inside from outside, and keeps a contour that runs through ink from showing as a seam.
        const float coverage = CoverageAt(slot->bitmap, Int2(i % field.size.x, i / field.size.x) - kSpread);
        const float distance = std::max(std::sqrt(distances[i]), std::abs(coverage - 0.5f));
        const float inside = coverage >= 0.5f ? distance : -distance;
        // Three pixels inside give 255 * (0.5 + 3 / 16), rounded to 175. Distances stop at the
        // spread, so the result stays within 0 to 255.
        field.pixels[i] = static_cast<uint8_t>(std::lround(255 * (0.5f + inside / (2 * kSpread))));
    }
    return field;
}

} // namespace spire
