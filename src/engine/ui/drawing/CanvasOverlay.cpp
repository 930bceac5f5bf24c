/*
 * Collects a camera's graphics once, then paints and draws them in portions, as DrawUpTo is called
 * with rising sorting orders. Each portion is taken off the front of m_Left, which relies on the
 * entries being sorted by order.
 */
#include "engine/ui/drawing/CanvasOverlay.h"

#include <algorithm>

namespace spire {

void CanvasOverlay::Begin(Camera& camera) {
    m_Graphics.Collect(camera, GraphicList::Purpose::Drawing);
    m_Left = m_Graphics.Entries();
}

void CanvasOverlay::DrawUpTo(int sortingOrder) {
    const auto end = std::ranges::find_if(m_Left, [&](auto* entry) { return entry->context.order > sortingOrder; });
    const Entries due(m_Left.begin(), end);
    m_Left = {end, m_Left.end()};

    Paint(due);
    // A full atlas has left glyphs out, and clearing it moves the others, so the whole portion is
    // painted again before anything of it is drawn.
    if (m_Glyphs.IsFull()) {
        m_Glyphs.Clear();
        Paint(due);
    }
    m_Batcher.Draw();
}

void CanvasOverlay::Paint(Entries entries) {
    m_Batcher.Clear();
    for (const GraphicList::Entry* entry : entries)
        m_Painter.Paint(*entry->graphic, entry->context, m_Batcher);
}

} // namespace spire
