// Takes one graphic's shapes, in its own space, and makes quads of them that are tinted, projected and cut to its mask.
#pragma once

#include "engine/ui/canvas/CanvasElement.h"
#include "engine/ui/drawing/Batcher.h"

namespace spire {

class GlyphAtlas;

class Painter {
public:
    explicit Painter(GlyphAtlas& glyphs) : m_Glyphs(glyphs) {}

    // Masks cut here rather than in the scissor test, so they cost no draw call and no hidden pixel is shaded.
    void Paint(Graphic& graphic, const CanvasContext& context, Batcher& batcher);

    // For `Graphic::Paint`, which uses one brush. Without a call it is solid.
    void UsePicture(Texture* texture, bool repeats = false);
    GlyphAtlas& UseGlyphs();
    // The ink of the shapes that follow. It starts as the graphic's colour.
    void SetInk(Color color, Vec2 edge = {});

    // `uv.min` belongs to the bottom left corner.
    void AddRect(const Rect& rect, const Rect& uv);
    // The part of the rectangle between its middle and two points on one of its sides.
    void AddWedge(const Rect& rect, const Rect& uv, Vec2 from, Vec2 to);

    float PixelsPerUnit() const;

private:
    Vec2 ToView(Vec2 local) const;
    UiVertex VertexAt(Vec2 local, Vec2 uv) const;
    bool IsInSight(const Rect& rect) const;
    void AddQuad(const std::array<UiVertex, 4>& corners);

    GlyphAtlas& m_Glyphs;
    const CanvasContext* m_Context = nullptr;
    Mat4 m_LocalToView{1};
    Brush m_Brush;
    UiVertex m_Ink;
    std::vector<UiVertex> m_Quads, m_Polygon, m_Cut;
};

} // namespace spire
