// A view of the scene, and the conversions between the world and the screen through it.
#pragma once

#include "engine/scene/SceneObject.h"

namespace spire {

// Screen points are in `Screen` units from the bottom left.
class Camera : public Component {
public:
    // The running camera whose object is tagged "MainCamera"; null without one.
    static Camera* Main();
    // The running cameras in the order in which they are drawn.
    static std::vector<Camera*> InDrawingOrder();

    bool Sees(int layer) const { return (m_CullingMask & Layers::MaskOf(layer)) != 0; }

    // Half the width and height of what is seen: in world units if orthographic, else at a distance of 1.
    Vec2 HalfExtent() const;
    Mat4 ViewMatrix() const;
    // To clip space, with depth from -1 to 1.
    Mat4 ProjectionMatrix() const;

    // The result's z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    void Describe(Fields& fields) override;
    void OnEnable() override { RunningList<Camera>::Add(this, m_Place); }
    void OnDisable() override { RunningList<Camera>::Remove(m_Place); }

    // Vertical, in degrees.
    float m_FieldOfView = 60;
    // Half the height of the view in world units. Above 0 the camera is orthographic.
    float m_OrthographicSize = 0;
    // On a screen narrower than this, the view grows taller instead of losing its sides.
    float m_MinAspect = 0;
    float m_Near = 0.3f;
    float m_Far = 1000;
    // Higher ones are drawn later.
    int m_Depth = 0;
    LayerMask m_CullingMask = Layers::kAll;
    // Without one, the camera draws over what the cameras before it drew.
    std::optional<Color> m_Background;

private:
    RunningList<Camera>::Place m_Place = 0;
};

} // namespace spire
