// Finds the controls under the pointer and delivers its presses, clicks, drags and wheel turns to them.
#pragma once

#include "engine/core/Statics.h"
#include "engine/ui/canvas/GraphicList.h"
#include "engine/ui/events/PointerEvent.h"

namespace spire {

struct PointerHit {
    Handle<SceneObject> object;
    Handle<Camera> camera;
};

class EventSystem : public Singleton<EventSystem> {
public:
    // Every graphic that takes the pointer at a screen point, topmost first.
    std::vector<PointerHit> RaycastAll(Vec2 point);

    // Of this frame's touch, as things stood before its events were delivered. False without a touch.
    bool IsPointerOverUI() const { return m_OverUI; }
    // From the start of a drag through the frame of its release.
    bool IsDragging() const { return m_Event.dragging; }

    // Delivers an event to the running handlers on exactly this object.
    static void Execute(SceneObject* object, PointerAction action, const PointerEvent& event);
    // The object that an event on `object` would bubble up to; null without one.
    static SceneObject* HandlerOf(SceneObject* object, PointerAction action);

    // Once a frame, by the engine.
    void Process();

private:
    void CollectHits(Vec2 point);
    PointerHit TopHit(Vec2 point);
    void Press(const PointerHit& hit);
    void Move();
    void BeginDrag();
    void Release(const PointerHit& hit);
    void TurnWheel();

    GraphicList m_Graphics;
    std::vector<PointerHit> m_Hits;

    PointerEvent m_Event;
    bool m_OverUI = false;
    Handle<SceneObject> m_Hit, m_Pressed, m_Clicked, m_Dragged;
};

} // namespace spire
