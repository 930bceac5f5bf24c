/*
 * Turns the frame's touch and wheel into events for scene objects. A touch is tested against the
 * graphics, and the press fixes which objects may get the release and the click. Later movement
 * can turn it into a drag, which takes the press and click away from other objects. Those choices
 * live in m_Pressed, m_Clicked and m_Dragged from Press until Release clears them. The wheel is
 * handled apart, with an event of its own.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>

namespace spire {
namespace {

// As a share of the screen's height: a shaky tap stays a tap.
constexpr float kDragThreshold = 0.01f;

// By index: a handler may add components.
template <class Handler, class Call>
void ForHandlers(const SceneObject& object, Call call) {
    // The size and the pointer are read anew on each pass, because a call may make the list grow
    // and move.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component* component = object.Components()[i].get();
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsRunning())
            call(*handler);
    }
}

template <class Handler, class Accept>
SceneObject* Nearest(SceneObject* object, Accept accept) {
    // Starts with the object itself and climbs. One accepting handler is enough for an object to
    // be chosen.
    for (; object; object = object->Parent()) {
        bool found = false;
        ForHandlers<Handler>(*object, [&](const Handler& handler) { found |= accept(handler); });
        if (found)
            return object;
    }
    return nullptr;
}

template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    return Nearest<Handler>(object, [](const Handler&) { return true; });
}

// The nearest handler that wants the event, or else the nearest at all.
template <class Handler>
SceneObject* Keenest(SceneObject* object, bool (Handler::*wants)(const PointerEvent&) const,
                     const PointerEvent& event) {
    SceneObject* keen = Nearest<Handler>(object, [&](const Handler& handler) { return (handler.*wants)(event); });
    return keen ? keen : Nearest<Handler>(object);
}

// Calls `use` with the handler's method that stands for the action.
template <class Use>
auto WithMethod(PointerAction action, Use use) {
    switch (action) {
    case PointerAction::Down:
        return use(&PressHandler::OnPointerDown);
    case PointerAction::Up:
        return use(&PressHandler::OnPointerUp);
    case PointerAction::Click:
        return use(&ClickHandler::OnPointerClick);
    case PointerAction::BeginDrag:
        return use(&DragHandler::OnBeginDrag);
    case PointerAction::Drag:
        return use(&DragHandler::OnDrag);
    case PointerAction::EndDrag:
        return use(&DragHandler::OnEndDrag);
    case PointerAction::Wheel:
        break;
    }
    // The wheel comes here out of the switch, so that every path returns a value.
    return use(&WheelHandler::OnWheel);
}

template <class Handler>
using Method = void (Handler::*)(const PointerEvent&);

} // namespace

std::vector<PointerHit> EventSystem::RaycastAll(Vec2 point) {
    CollectHits(point);
    // Hits are gathered in drawing order, so reversing them puts the topmost first.
    return {m_Hits.rbegin(), m_Hits.rend()};
}

void EventSystem::Execute(SceneObject* object, PointerAction action, const PointerEvent& event) {
    // Lets callers pass on a target that was never found or has been given up.
    if (!object)
        return;
    // The method's type tells which handler interface to look for.
    WithMethod(action, [&]<class Handler>(Method<Handler> method) {
        ForHandlers<Handler>(*object, [&](Handler& handler) { (handler.*method)(event); });
    });
}

SceneObject* EventSystem::HandlerOf(SceneObject* object, PointerAction action) {
    return WithMethod(action, [&]<class Handler>(Method<Handler>) { return Nearest<Handler>(object); });
}

void EventSystem::Process() {
    const std::optional<Touch> touch = Input::GetTouch();
    if (touch) {
        // Tested before any event is delivered, so a handler that hides or moves graphics does not
        // alter this frame's release target.
        const PointerHit hit = TopHit(touch->position);
        // Stores the new position even when a press begins, since Press takes it from m_Event.
        const bool moved = std::exchange(m_Event.position, touch->position) != touch->position;
        m_OverUI = hit.object != nullptr;
        if (touch->phase == TouchPhase::Began)
            Press(hit);
        else if (moved)
            Move();
        // Comes after Move, so a drag hears of the last position before it ends.
        if (touch->phase == TouchPhase::Ended)
            Release(hit);
    } else {
        // Release leaves the dragging flag set, so that IsDragging holds for the rest of its
        // frame; it falls here once the touch is gone.
        m_OverUI = m_Event.dragging = false;
    }
    if (Input::Wheel() != Vec2(0))
        TurnWheel();
}

void EventSystem::CollectHits(Vec2 point) {
    m_Hits.clear();
    // Maps the screen to -1 to 1, the space of the clip rectangles: x = 600 on a width of 800
    // becomes 0.5.
    const Vec2 inView = point / Screen::Size() * 2.f - 1.f;
    for (Camera* camera : Camera::InDrawingOrder()) {
        const Ray ray = camera->ScreenPointToRay(point);
        m_Graphics.Collect(*camera, GraphicList::Purpose::HitTest);
        for (const GraphicList::Entry* entry : m_Graphics.Entries()) {
            if (entry->context.clip.Contains(inView) && entry->graphic->IsHitBy(ray))
                m_Hits.push_back({&entry->graphic->GetObject(), camera});
        }
    }
}

PointerHit EventSystem::TopHit(Vec2 point) {
    CollectHits(point);
    return m_Hits.empty() ? PointerHit() : m_Hits.back();
}

void EventSystem::Press(const PointerHit& hit) {
    // Starts afresh from the current position, which also resets the dragging flag and the wheel.
    m_Event = {.position = m_Event.position, .pressPosition = m_Event.position, .pressCamera = hit.camera};
    m_Hit = hit.object;
    m_Pressed = HandlerOf(m_Hit, PointerAction::Down);
    m_Clicked = HandlerOf(m_Hit, PointerAction::Click);
    m_Dragged = nullptr;
    // Tells all running drag handlers from the hit object upward, whichever of them may take the
    // drag later.
    for (SceneObject* object = m_Hit; object; object = object->Parent())
        ForHandlers<DragHandler>(*object, [](DragHandler& handler) { handler.OnDragPossible(); });
    Execute(m_Pressed, PointerAction::Down, m_Event);
}

void EventSystem::Move() {
    // On a screen 1080 high the pointer must get 10.8 away from where it was pressed. If no object
    // takes the drag, the flag stays false and the next movement tries again.
    if (!m_Event.dragging && Distance(m_Event.position, m_Event.pressPosition) >= kDragThreshold * Screen::Size().y)
        BeginDrag();
    // Also follows BeginDrag in the same frame; without a dragged object it does nothing.
    Execute(m_Dragged, PointerAction::Drag, m_Event);
}

void EventSystem::BeginDrag() {
    m_Dragged = Keenest(m_Hit, &DragHandler::WantsDrag, m_Event);
    if (!m_Dragged)
        return;
    m_Event.dragging = true;
    // An object that takes the drag itself keeps its click.
    if (m_Clicked != m_Dragged)
        m_Clicked = nullptr;
    // Emptied before the handler runs, so Release does not send a second Up.
    if (m_Pressed != m_Dragged)
        Execute(std::exchange(m_Pressed, nullptr), PointerAction::Up, m_Event);
    Execute(m_Dragged, PointerAction::BeginDrag, m_Event);
}

void EventSystem::Release(const PointerHit& hit) {
    Execute(m_Pressed, PointerAction::Up, m_Event);
    // Compares the handlers and not the graphics, so a press on a button's label and a release on
    // its background still click. If both are null, Execute ignores the call.
    if (HandlerOf(hit.object, PointerAction::Click) == m_Clicked)
        Execute(m_Clicked, PointerAction::Click, m_Event);
    Execute(m_Dragged, PointerAction::EndDrag, m_Event);
    m_Hit = m_Pressed = m_Clicked = m_Dragged = nullptr;
}

void EventSystem::TurnWheel() {
    const Vec2 point = Input::PointerPosition();
    const PointerHit hit = TopHit(point);
    // A separate event leaves a press or drag in progress untouched.
    const PointerEvent event{point, point, Input::Wheel(), hit.camera};
    Execute(Keenest(hit.object, &WheelHandler::WantsWheel, event), PointerAction::Wheel, event);
}

} // namespace spire
