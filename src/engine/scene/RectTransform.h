// The transform of a control: a rectangle that is anchored to its parent's.
#pragma once

#include "engine/scene/Transform.h"

namespace spire {

// The anchors are fractions of the parent's rectangle, from its bottom left. The pivot is a fraction of the own one,
// and is the point that the position places and that turning and scaling keep still.
struct RectLayout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    // Of the pivot, from the same fraction of the anchors' rectangle.
    Vec2 position;
    // How much larger than the anchors' rectangle it is: with both anchors in one point, its size.
    Vec2 sizeDelta{100};

    // The bottom left corner from the lower anchor, and the top right one from the upper.
    Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max) {
        sizeDelta = max - min;
        position = min + sizeDelta * pivot;
    }
};

class RectTransform : public Transform {
public:
    const RectLayout& Layout() const { return m_Layout; }
    void SetLayout(const RectLayout& layout);

    Vec2 AnchoredPosition() const { return m_Layout.position; }
    Vec2 SizeDelta() const { return m_Layout.sizeDelta; }
    Vec2 Pivot() const { return m_Layout.pivot; }
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    // In its own space, where the pivot is the origin.
    const Rect& LocalRect() const { return m_Rect; }
    Vec2 Size() const { return m_Rect.Size(); }
    // Whatever the anchors are.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorRect().Size()); }

    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    // Where the ray meets the rectangle's plane, in its own space.
    std::optional<Vec2> Intersect(const Ray& ray) const;

    void SetLocalPosition(Vec3 position) override;

protected:
    void CopyPlacement(const Transform& original) override;
    void FollowParent() override;

private:
    Rect AnchorRect() const;
    Vec2 AnchorPoint() const;
    void Arrange();

    RectLayout m_Layout;
    Rect m_Rect{Vec2(-50), Vec2(50)};
};

} // namespace spire
