/*
 * Builds the list of graphics in three steps: find the root canvases a camera sees, walk each tree
 * from the root down, then sort what was gathered by sorting order. Each object's elements alter a
 * context that its children inherit. The purpose decides whether transparency or pointer settings
 * prune the walk.
 */
#include "engine/ui/canvas/GraphicList.h"

#include <algorithm>
#include <span>

namespace spire {

void GraphicList::Collect(const Camera& camera, Purpose purpose) {
    m_Purpose = purpose;
    m_Entries.clear();
    FindRoots(camera);
    const CanvasContext context{camera.ProjectionMatrix() * camera.ViewMatrix()};
    for (const Root& root : m_Roots)
        Visit(root.canvas->GetObject(), context);

    m_Sorted.clear();
    for (const Entry& entry : m_Entries)
        m_Sorted.push_back(&entry);
    // Entries lie in one array in visiting order, so comparing addresses keeps tree order among
    // equal sorting orders. Pointers are taken only once m_Entries has stopped growing, as growth
    // would move them.
    std::ranges::sort(m_Sorted, {}, [](const Entry* entry) { return std::pair(entry->context.order, entry); });
}

void GraphicList::FindRoots(const Camera& camera) {
    const Vec3 eye = camera.GetTransform().Position(), forward = camera.GetTransform().Forward();
    m_Roots.clear();
    for (const Canvas* canvas : RunningList<Canvas>::All()) {
        if (!canvas->IsRoot() || !canvas->IsSeenBy(camera))
            continue;
        const float distance = Dot(canvas->GetTransform().Position() - eye, forward);
        if (distance > camera.m_Near || camera.m_OrthographicSize > 0)
            m_Roots.push_back({canvas, distance});
    }
    // The farthest root comes first and so lies at the bottom. The slot settles equal distances.
    std::ranges::sort(m_Roots, {}, [](const Root& root) { return std::pair(-root.distance, root.canvas->Id().slot); });
}

// The context is a copy, so changes reach the children but not the siblings.
void GraphicList::Visit(const SceneObject& object, CanvasContext context) {
    const bool drawing = m_Purpose == Purpose::Drawing;
    Graphic* graphic = nullptr;
    for (const auto& component : std::span(object.Components()).subspan(1)) {
        auto* element = component->IsRunning() ? dynamic_cast<CanvasElement*>(component.get()) : nullptr;
        if (!element)
            continue;
        if (!element->Affect(context))
            return;
        graphic = graphic ? graphic : element->AsGraphic();
    }
    if (drawing ? context.tint.a <= 0 : context.letsPointerThrough)
        return;
    // Hit tests drop the displacement before the children are visited, so that masks below measure
    // undisplaced rectangles.
    if (!drawing) {
        context.zoom = 1;
        context.shift = Vec2(0);
    }

    if (graphic && object.GetRect() && (drawing || context.takesPointer))
        m_Entries.push_back({graphic, context});
    for (const auto& child : object.Children()) {
        if (child->IsActive())
            Visit(*child, context);
    }
}

} // namespace spire
