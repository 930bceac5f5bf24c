// The graphics that one camera sees, bottom first. Drawing and hit tests share it, so they cannot disagree.
#pragma once

#include "engine/ui/canvas/Canvas.h"

namespace spire {

class GraphicList {
public:
    enum class Purpose { Drawing, HitTest };

    struct Entry {
        Graphic* graphic;
        CanvasContext context;
    };

    void Collect(const Camera& camera, Purpose purpose);
    const std::vector<const Entry*>& Entries() const { return m_Sorted; }

private:
    struct Root {
        const Canvas* canvas;
        float distance;
    };

    void FindRoots(const Camera& camera);
    void Visit(const SceneObject& object, CanvasContext context);

    Purpose m_Purpose = Purpose::Drawing;
    std::vector<Root> m_Roots;
    std::vector<Entry> m_Entries;
    std::vector<const Entry*> m_Sorted;
};

} // namespace spire
