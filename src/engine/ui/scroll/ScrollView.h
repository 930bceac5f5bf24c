// A window onto larger content, which drags, coasts, springs back from its ends and follows the wheel.
#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/events/PointerEvent.h"

namespace spire {

enum class ScrollDirection { Horizontal, Vertical, Both };

constexpr auto EnumNames(ScrollDirection) {
    return std::array{"horizontal", "vertical", "both"};
}

// The content is a child, anchored to the top or left edge in each direction that scrolls.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    RectTransform* Content() const { return m_Content; }

    // How far it is scrolled to the right and down, and how far it can be.
    Vec2 Offset() const;
    Vec2 MaxOffset() const;
    // Stops it there, or as near as the content allows.
    void ScrollTo(Vec2 offset);
    // From 0 to 1, left to right and bottom to top.
    Vec2 NormalizedPosition() const;
    bool IsDragging() const { return m_Dragging; }

    void OnDragPossible() override { Stop(); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool WantsWheel(const PointerEvent& event) const override;
    void OnWheel(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void Animate() override;
    void OnDisable() override;

    // With the normalised position, at most once a frame.
    Event<void(Vec2)> onValueChanged;

protected:
    // Moves it on while no finger holds it.
    virtual void Coast(float seconds);

    bool Scrolls(int axis) const { return static_cast<int>(m_Direction) != 1 - axis; }
    Vec2 ViewSize() const { return GetRect() ? GetRect()->Size() : Vec2(0); }
    void SetOffset(Vec2 offset);
    // For content that has grown before what is shown: a drag goes on undisturbed.
    void Shift(Vec2 distance);
    // In the sense of the offset.
    Vec2 WheelNotches(const PointerEvent& event) const;

    ScrollDirection m_Direction = ScrollDirection::Vertical;
    Vec2 m_Velocity;

private:
    void Stop();
    bool CanScrollAlong(Vec2 movement) const;
    std::optional<Vec2> FingerAt(const PointerEvent& event) const;

    Handle<RectTransform> m_Content;
    bool m_Dragging = false;
    // The offset at which the finger would be at the origin.
    Vec2 m_Grip;
    Vec2 m_WheelLeft;
    Vec2 m_LastOffset;
};

} // namespace spire
