// Keeps a control over a point of the world, on a canvas whose units are the screen's.
#pragma once

#include "engine/scene/SceneObject.h"

namespace spire {

class UIPositionBy3D : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Handle<Transform> m_FromTransform, m_SetTransrom;
    Vec2 m_Offset;
};

} // namespace spire
