// Lets code hear clicks and releases on any graphic, without making a button of it.
#pragma once

#include "engine/ui/events/PointerEvent.h"

namespace spire {

class PointerListener : public Component, public PressHandler, public ClickHandler {
public:
    // The object's listener, which is added if it has none.
    static PointerListener& Get(SceneObject& object) { return object.GetOrAddComponent<PointerListener>(); }

    // Each takes the place of the one before, so a list's cell can be bound again and again.
    void SetClickHandler(Action handler) { m_OnClick = std::move(handler); }
    void SetReleaseHandler(Action handler) { m_OnRelease = std::move(handler); }

    // Whether the event being handled belongs to a drag, such as that of a list around the object.
    bool IsDrag() const { return m_IsDrag; }

    void OnPointerDown(const PointerEvent&) override { m_IsDrag = false; }
    void OnPointerUp(const PointerEvent& event) override { Call(m_OnRelease, event); }
    void OnPointerClick(const PointerEvent& event) override { Call(m_OnClick, event); }

private:
    void Call(Action handler, const PointerEvent& event);

    Action m_OnClick, m_OnRelease;
    bool m_IsDrag = false;
};

} // namespace spire
