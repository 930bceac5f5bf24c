/*
 * Turns one graphic at a time into quads and hands them to the batcher under a single brush. Paint
 * sets the context, matrix, brush and ink, then the graphic calls back with its shapes. Their
 * corners are projected by VertexAt and cut by AddQuad, which collects them in m_Quads. The
 * helpers read that state, so they mean something only during or after a Paint call, while its
 * context lives.
 */
#include "engine/ui/drawing/Painter.h"

#include "engine/platform/Screen.h"
#include "engine/ui/drawing/GlyphAtlas.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>

namespace spire {
namespace {

// Fainter graphics, such as those that only block the pointer, would cost their pixels and change none.
constexpr float kFaintest = 2.5f / 255;

// The part of a convex polygon whose coordinate on `axis` lies on the `side` (1 or -1) of `limit`.
void Cut(const std::vector<UiVertex>& polygon, int axis, float limit, float side, std::vector<UiVertex>& kept) {
    kept.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        // Signed distances from the limit, positive on the side that is kept.
        const float a = (from.position[axis] - limit) * side, b = (to.position[axis] - limit) * side;
        if (a >= 0)
            kept.push_back(from);
        // The edge crosses the limit, so the crossing becomes a corner. With a = 3 and b = -1, t
        // is 3 / 4 of the way. An end exactly on the limit gives 0 and is not added twice.
        if (a * b < 0) {
            const float t = a / (a - b);
            kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.local, to.local, t),
                            from.edge, from.color});
        }
    }
}

} // namespace

void Painter::Paint(Graphic& graphic, const CanvasContext& context, Batcher& batcher) {
    // Comes first, as SetInk and IsInSight read the context.
    m_Context = &context;
    m_LocalToView = context.worldToView * graphic.GetTransform().WorldMatrix();
    if (graphic.GetColor().a * context.tint.a < kFaintest || !IsInSight(graphic.Extent()))
        return;
    m_Brush = {.material = graphic.GetMaterial().get()};
    m_Quads.clear();
    SetInk(graphic.GetColor());
    graphic.Paint(*this);
    batcher.Add(m_Brush, m_Quads);
}

void Painter::UsePicture(Texture* texture, bool repeats) {
    // The material that Paint chose is carried over; the rest of the brush is replaced.
    m_Brush = {texture ? Brush::Kind::Picture : Brush::Kind::Solid, texture, repeats, m_Brush.material};
}

GlyphAtlas& Painter::UseGlyphs() {
    m_Brush = {Brush::Kind::Glyphs, &m_Glyphs.GetTexture(), false, m_Brush.material};
    return m_Glyphs;
}

void Painter::SetInk(Color color, Vec2 edge) {
    const Color tinted = color * m_Context->tint;
    // Premultiplies: a red of 1 at alpha 0.5 is stored as 0.5, with the alpha unchanged.
    m_Ink.color = (tinted * Color{tinted.a, tinted.a, tinted.a, 1}).Pack();
    m_Ink.edge = edge;
}

void Painter::AddRect(const Rect& rect, const Rect& uv) {
    if (rect.Width() > 0 && rect.Height() > 0) {
        AddQuad({VertexAt(rect.min, uv.min), VertexAt({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}),
                 VertexAt(rect.max, uv.max), VertexAt({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y})});
    }
}

void Painter::AddWedge(const Rect& rect, const Rect& uv, Vec2 from, Vec2 to) {
    // Gives a point the uv that it has within the whole rectangle, so that neighbouring wedges
    // join without a seam.
    const auto at = [&](Vec2 point) { return VertexAt(point, uv.min + uv.Size() * (point - rect.min) / rect.Size()); };
    // The repeated corner makes the quad's second triangle empty, which leaves one triangle in the
    // four-vertex format.
    AddQuad({at(rect.Center()), at(from), at(to), at(to)});
}

float Painter::PixelsPerUnit() const {
    const Vec2 halfScreen = Vec2(Screen::PixelSize()) / 2.f, origin = ToView({0, 0});
    // View space is 2 wide and 2 high, so half the screen's size turns it into pixels. The result
    // averages the lengths of a unit along x and along y, measured at the graphic's origin.
    return (Length((ToView({1, 0}) - origin) * halfScreen) + Length((ToView({0, 1}) - origin) * halfScreen)) / 2;
}

Vec2 Painter::ToView(Vec2 local) const {
    // The local z is 0, so the matrix's third column drops out.
    const Vec4 point = m_LocalToView[0] * local.x + m_LocalToView[1] * local.y + m_LocalToView[3];
    return Vec2(point) * (m_Context->zoom / point.w) + m_Context->shift;
}

UiVertex Painter::VertexAt(Vec2 local, Vec2 uv) const {
    return {ToView(local), uv, local, m_Ink.edge, m_Ink.color};
}

bool Painter::IsInSight(const Rect& rect) const {
    Rect bounds{ToView(rect.min), ToView(rect.min)};
    // All four corners are needed, since under rotation or perspective two opposite ones need not
    // span the rest.
    for (const Vec2& corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
        bounds = bounds.Union({ToView(corner), ToView(corner)});
    return bounds.Overlaps(m_Context->clip);
}

void Painter::AddQuad(const std::array<UiVertex, 4>& corners) {
    const Rect& clip = m_Context->clip;
    if (std::ranges::all_of(corners, [&](const UiVertex& corner) { return clip.Contains(corner.position); })) {
        m_Quads.insert(m_Quads.end(), corners.begin(), corners.end());
        return;
    }
    m_Polygon.assign(corners.begin(), corners.end());
    // Each axis cuts into m_Cut and back again, so the result ends up in m_Polygon.
    for (int axis = 0; axis < 2; ++axis) {
        Cut(m_Polygon, axis, clip.min[axis], 1, m_Cut);
        Cut(m_Cut, axis, clip.max[axis], -1, m_Polygon);
    }
    // Fans the polygon out from corner 0, two triangles to a quad. Six corners give 0 1 2 3 and 0
    // 3 4 5; five give 0 1 2 3 and 0 3 4 4, whose last triangle is empty. Fewer than three give
    // nothing.
    for (size_t i = 1; i + 1 < m_Polygon.size(); i += 2) {
        const size_t last = std::min(i + 2, m_Polygon.size() - 1);
        m_Quads.insert(m_Quads.end(), {m_Polygon[0], m_Polygon[i], m_Polygon[i + 1], m_Polygon[last]});
    }
}

} // namespace spire
