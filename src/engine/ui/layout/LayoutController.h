// The base of the components that size or place rectangles. They work only after something has changed.
#pragma once

#include "engine/scene/SceneObject.h"

namespace spire {

// A component that knows how much room it would like.
class Measurable {
public:
    virtual float PreferredWidth() = 0;
    // At the width that it has now.
    virtual float PreferredHeight() = 0;

protected:
    ~Measurable() = default;
};

class LayoutController : public Component {
public:
    // Brings every layout up to date. The engine does so each frame; call it to read the results sooner.
    static void Flush();
    // What the object would like to measure has changed.
    static void Invalidate(const SceneObject& object);

    void OnEnable() override { MarkDirty(); }
    void OnRectChanged() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }
    void OnChildRectChanged() override { MarkDirty(); }

protected:
    virtual void Arrange(RectTransform& rect) = 0;

private:
    void MarkDirty();

    bool m_Dirty = false;
};

} // namespace spire
