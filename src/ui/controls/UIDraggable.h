// A control that can be dragged about inside a container beside it.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvent.h"

namespace spire {

class UIDraggable : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    Handle<RectTransform> m_ContainerUI;
    // Each gets the pointer's screen point.
    std::function<void(float x, float y)> OnBeginDragCall, OnDraggingCall, OnEndDragCall;

private:
    std::optional<Vec2> PointerInContainer(const PointerEvent& event) const;

    Handle<RectTransform> m_DragUI;
    Vec2 offset;
};

} // namespace spire
