// The tutorial's full-screen mask: it darkens all but a hole, and lets only what the step asks for through the hole.
#pragma once

#include "engine/render/Material.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/graphics/Graphic.h"

namespace spire {

enum class GuideMaskShape { ROUND, ELLIPSE, DYNAMIC_ROUND };
enum class GuideMaskEventType { PointerDown, PointerUp, Submit, PointerClick, BeginDrag, Dragging, EndDrag };

class GuideMask : public Component, public ClickHandler, public PressHandler, public DragHandler {
public:
    using DragCall = std::function<void(Vec2 screenPos)>;

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Awake() override;
    void Update() override;

    // Sends the hole to the shader.
    void Apply();

    GuideMaskShape m_Shape = GuideMaskShape::ROUND;
    // In the space of the window's content, which the mask fills.
    Vec2 m_Center;
    float m_Radius = 1000;
    float m_Width = 100;
    float m_Height = 100;
    bool m_KeepShape = false;
    bool m_ClickGuide = true;
    bool _2d_click = true;
    Handle<Camera> m_WorldCamera;

    // Whether the pointer met the target, and how.
    std::function<void(bool hit, GuideMaskEventType type)> ClickTargetCall;
    std::function<bool(SceneObject* target, GuideMaskEventType type)> IsClickTargetCall;
    DragCall OnBeginDragCall, OnDraggingCall, OnEndDragCall;

private:
    void Route(PointerAction action, GuideMaskEventType type, const PointerEvent& event);
    void RouteToControl(PointerAction action, GuideMaskEventType type, const PointerEvent& event);
    void RouteToWorld(GuideMaskEventType type, const PointerEvent& event);
    void RouteDrag(GuideMaskEventType type, const PointerEvent& event);

    std::shared_ptr<Material> material;
};

} // namespace spire
