// What the pointer did, and the interfaces through which components hear of it.
#pragma once

#include "engine/scene/Camera.h"

namespace spire {

enum class PointerAction { Down, Up, Click, BeginDrag, Drag, EndDrag, Wheel };

// Positions are screen points.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    // Notches, with up and right positive.
    Vec2 wheel;
    // The camera of the graphic that was pressed.
    Handle<Camera> pressCamera;
    bool dragging = false;
};

// An event goes to the nearest object, from the graphic that was hit upward, that has a handler for it.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    // Also, early, when the press turns into another object's drag.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    // The press began and ended on it, and was no other object's drag.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    // A press has begun somewhere below it.
    virtual void OnDragPossible() {}
    // Declining passes the drag to a handler further up, if there is one that wants it.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }

    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    // As `WantsDrag`.
    virtual bool WantsWheel(const PointerEvent&) const { return true; }
    virtual void OnWheel(const PointerEvent& event) = 0;

protected:
    ~WheelHandler() = default;
};

} // namespace spire
