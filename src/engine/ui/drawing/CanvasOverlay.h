// Draws the canvases as part of each camera's picture.
#pragma once

#include "engine/core/Statics.h"
#include "engine/render/Overlay.h"
#include "engine/ui/canvas/GraphicList.h"
#include "engine/ui/drawing/GlyphAtlas.h"
#include "engine/ui/drawing/Painter.h"

namespace spire {

// Begin must precede a camera's DrawUpTo calls, which use up m_Left; End drops what remains.
class CanvasOverlay : public Overlay, public Singleton<CanvasOverlay> {
public:
    void Begin(Camera& camera) override;
    void DrawUpTo(int sortingOrder) override;
    void End() override { m_Left = {}; }

private:
    using Entries = std::span<const GraphicList::Entry* const>;

    void Paint(Entries entries);

    GraphicList m_Graphics;
    // A view into the entries of m_Graphics, which owns them, so it must not outlast the next
    // Collect.
    Entries m_Left;
    GlyphAtlas m_Glyphs;
    // Keeps a reference to the atlas declared above.
    Painter m_Painter{m_Glyphs};
    Batcher m_Batcher;
};

} // namespace spire
