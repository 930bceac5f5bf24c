// The surface that controls are drawn on.
#pragma once

#include "engine/scene/Camera.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace spire {

// A canvas with none above it is a root. With a camera it fills that camera's view; without one it stands in the
// world, for every camera that sees its layer. Below a root, controls are drawn in tree order, except that a canvas
// with a sorting order of its own takes its controls out of that order, and out of the masks above it.
class Canvas : public CanvasElement {
public:
    // Gives the roots their size, after the screen may have changed.
    static void FitAll();
    // The camera through which a control is seen; null off any canvas.
    static Camera* CameraOf(const SceneObject& control);

    bool IsRoot() const { return m_IsRoot; }
    // The root's. Null in world space.
    Camera* WorldCamera() const;
    bool IsSeenBy(const Camera& camera) const;

    // Its own, or else that of the canvas above.
    int SortingOrder() const;
    void SetSortingOrder(int order) { m_Order = order; }

    bool Affect(CanvasContext& context) const override;
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { RunningList<Canvas>::Remove(m_Place); }
    void OnParentChanged() override { m_IsRoot = !Above(); }

private:
    Canvas* Above() const;
    void Fit();

    Handle<Camera> m_Camera;
    std::optional<int> m_Order;
    bool m_IsRoot = false;
    RunningList<Canvas>::Place m_Place = 0;
};

// Lets the pointer hit the graphics on its object and below. Without one, a canvas is only a picture.
class Raycaster : public CanvasElement {
public:
    bool Affect(CanvasContext& context) const override;
};

// A screen point in a control's own space.
std::optional<Vec2> ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);

} // namespace spire
