// What a component on a canvas does to itself and to everything below it.
#pragma once

#include "engine/scene/SceneObject.h"

namespace spire {

class Graphic;

// Handed down the tree. Its lengths are in view space, where the camera's picture runs from -1 to 1.
struct CanvasContext {
    Mat4 worldToView{1};
    Rect clip{Vec2(-1), Vec2(1)};
    int order = 0;
    bool takesPointer = false;
    bool letsPointerThrough = false;

    // These change only the picture. Transforms, and so layout and hit tests, know nothing of them.
    Color tint;
    float zoom = 1;
    Vec2 shift;

    Vec2 ToView(Vec3 worldPoint) const;
    // The smallest upright rectangle around the control.
    Rect BoundsOf(const RectTransform& rect) const;
    // Draws the control `scale` times as large about its middle, and moved by `offset` of its own units.
    void Displace(const RectTransform& rect, float scale, Vec2 offset);
};

class CanvasElement : public Component {
public:
    // False leaves the object and all below it out.
    virtual bool Affect(CanvasContext&) const { return true; }
    virtual Graphic* AsGraphic() { return nullptr; }
};

// Closed windows wait far off the screen, where they are neither drawn nor hit.
bool IsParked(const Transform& transform);

} // namespace spire
