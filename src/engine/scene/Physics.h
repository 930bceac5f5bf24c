// Colliders, and rays cast at them.
#pragma once

#include "engine/scene/SceneObject.h"

#include <limits>

namespace spire {

class BoxCollider : public Component {
public:
    // How far along the ray it enters the box. A ray that starts inside misses.
    std::optional<float> Intersect(const Ray& ray) const;

    void Describe(Fields& fields) override;
    void OnEnable() override { RunningList<BoxCollider>::Add(this, m_Place); }
    void OnDisable() override { RunningList<BoxCollider>::Remove(m_Place); }

    // In the object's own space.
    Vec3 m_Center;
    Vec3 m_Size{1};

private:
    RunningList<BoxCollider>::Place m_Place = 0;
};

struct RaycastHit {
    Handle<BoxCollider> collider;
    Vec3 point;
    float distance = 0;
};

namespace Physics {

// Every running collider on those layers that the ray meets, in no particular order.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                   LayerMask mask = Layers::kRaycastDefault);

} // namespace Physics
} // namespace spire
