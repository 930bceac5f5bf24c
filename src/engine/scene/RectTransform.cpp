/*
 * Places a rectangle within its parent's by anchors, pivot, offset and size. The setters store
 * their part of m_Layout and call Arrange, which derives the local position and m_Rect from it and
 * passes a changed rectangle on to the children. SetLocalPosition goes the other way and derives
 * the layout's offset from a position.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace spire {
namespace {

const RegisterComponent<RectTransform> s_RectTransform("RectTransform");

} // namespace

void RectTransform::SetLayout(const RectLayout& layout) {
    m_Layout = layout;
    Arrange();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    m_Layout.position = position;
    Arrange();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    m_Layout.sizeDelta = sizeDelta;
    Arrange();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_Layout.anchorMin = min;
    m_Layout.anchorMax = max;
    Arrange();
}

void RectTransform::SetPivot(Vec2 pivot) {
    m_Layout.pivot = pivot;
    Arrange();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto& [min, max] = m_Rect;
    // In order: bottom left, top left, top right, bottom right.
    return {ToWorld({min, 0}), ToWorld({min.x, max.y, 0}), ToWorld({max, 0}), ToWorld({max.x, min.y, 0})};
}

std::optional<Vec2> RectTransform::Intersect(const Ray& ray) const {
    const Vec3 normal = Forward();
    const float approach = Dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f)
        return std::nullopt;
    // The point lies on the rectangle's plane but may be outside its edges.
    return Vec2(ToLocal(ray.At(Dot(Position() - ray.origin, normal) / approach)));
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // The inverse of what Arrange does, so the next Arrange leaves the object where it was put.
    m_Layout.position = Vec2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void RectTransform::CopyPlacement(const Transform& original) {
    Transform::CopyPlacement(original);
    // The cast requires the original to be a RectTransform as well.
    SetLayout(static_cast<const RectTransform&>(original).m_Layout);
}

void RectTransform::FollowParent() {
    Transform::FollowParent();
    Arrange();
}

Rect RectTransform::AnchorRect() const {
    const SceneObject* parent = GetObject().Parent();
    if (!parent || !parent->GetRect())
        return {};
    const Rect& area = parent->GetRect()->m_Rect;
    // In a parent from -50 to 50, anchors of 0.25 and 0.75 give -25 to 25.
    return {area.min + area.Size() * m_Layout.anchorMin, area.min + area.Size() * m_Layout.anchorMax};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect anchors = AnchorRect();
    return anchors.min + anchors.Size() * m_Layout.pivot;
}

void RectTransform::Arrange() {
    // The base class's version is named because the override would write back to m_Layout. This
    // precedes the early return, as the position can change while the rectangle does not.
    Transform::SetLocalPosition({AnchorPoint() + m_Layout.position, LocalPosition().z});

    const Vec2 size = AnchorRect().Size() + m_Layout.sizeDelta;
    // The pivot is the local origin: a width of 100 with a pivot of 0.25 spans -25 to 75.
    const Rect rect{-size * m_Layout.pivot, size * (1.f - m_Layout.pivot)};
    // The new rectangle is stored before the children read it. If it is unchanged, their anchors
    // are too, and the descent ends here.
    if (std::exchange(m_Rect, rect) == rect)
        return;
    const auto& children = GetObject().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (RectTransform* child = children[i]->GetRect())
            child->Arrange();
    }
    // Comes after the loop, so that the callbacks find the children already arranged.
    GetObject().Notify(&Component::OnRectChanged);
    if (SceneObject* parent = GetObject().Parent())
        parent->Notify(&Component::OnChildRectChanged);
}

} // namespace spire
