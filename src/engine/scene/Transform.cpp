/*
 * Keeps a placement relative to the parent and works out the world placement from it. The setters
 * mark the world matrix stale here and below, and `Refresh` rebuilds it from the parent's;
 * rotation, scale and `ToLocal` walk up the parents at each call instead.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace spire {
namespace {

const RegisterComponent<Transform> s_Transform("Transform");

} // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_Position, position) != position)
        MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (std::exchange(m_Rotation, rotation) != rotation)
        MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_Scale, scale) != scale)
        MarkStale();
}

Quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * m_Rotation : m_Rotation;
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = Parent();
    // Multiplied axis by axis, without regard to turns in between.
    return parent ? parent->WorldScale() * m_Scale : m_Scale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

// Undoes the parents' placement first, then its own position, rotation and scale. With position 10
// and scale 2, an unturned 16 becomes 3.
Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Transform* parent = Parent();
    Vec3 point = Inverse(m_Rotation) * ((parent ? parent->ToLocal(worldPoint) : worldPoint) - m_Position);
    // Popups grow from a scale of nothing, where every point is the same one.
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = m_Scale[axis] == 0 ? 0 : point[axis] / m_Scale[axis];
    return point;
}

Transform* Transform::Parent() const {
    // Null for objects at the top of the scene, so the unnamed top object never counts.
    SceneObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::CopyPlacement(const Transform& original) {
    m_Position = original.m_Position;
    m_Rotation = original.m_Rotation;
    m_Scale = original.m_Scale;
    MarkStale();
}

void Transform::MarkStale() {
    // Relies on everything below a stale transform being stale already.
    if (std::exchange(m_Stale, true))
        return;
    for (const auto& child : GetObject().Children())
        child->GetTransform().MarkStale();
}

void Transform::Refresh() const {
    m_World = ComposeMatrix(m_Position, m_Rotation, m_Scale);
    if (const Transform* parent = Parent())
        m_World = parent->WorldMatrix() * m_World;
    m_Stale = false;
    // Counts each rebuild, even one that gives the same matrix.
    ++m_WorldVersion;
}

} // namespace spire
