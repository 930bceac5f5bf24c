/*
 * Casts rays at box colliders. RaycastAll goes through the running colliders, filters them by
 * layer and asks each for its entry distance, which Intersect works out in the collider's own
 * space, where the box lies along the axes.
 */
#include "engine/scene/Physics.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<BoxCollider> s_BoxCollider("BoxCollider");

} // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // The direction is not normalised again, so distances stay those of the world.
    const Mat4 toLocal = Inverse(GetTransform().WorldMatrix());
    const Vec3 origin = TransformPoint(toLocal, ray.origin) - m_Center;
    // The 0 keeps the object's translation out of the direction.
    const Vec3 direction(toLocal * Vec4(ray.direction, 0));

    // The ray is inside the box where its spans between the three pairs of faces overlap: from the
    // latest entry to the earliest exit.
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = m_Size[axis] / 2;
        // Parallel to these faces, the ray is between them for its whole length or not at all.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        // From -5 in direction 1 with a half size of 0.5, the span is 4.5 to 5.5.
        const float a = (-half - origin[axis]) / direction[axis], b = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // A negative entry means that the box is behind the origin or around it.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::Describe(Fields& fields) {
    fields("center", m_Center);
    fields("size", m_Size);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    for (BoxCollider* collider : RunningList<BoxCollider>::All()) {
        if ((mask & Layers::MaskOf(collider->GetObject().Layer())) == 0)
            continue;
        if (const auto distance = collider->Intersect(ray); distance && *distance <= maxDistance)
            hits.push_back({collider, ray.At(*distance), *distance});
    }
    return hits;
}

} // namespace spire
