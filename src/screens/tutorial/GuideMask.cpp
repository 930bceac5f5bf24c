/*
 * Draws a mask with a hole and decides which pointer events get past it. `m_ClickGuide` chooses
 * whether presses and clicks or drags are routed, and `_2d_click` whether they go to a control;
 * otherwise clicks are tested against the world and drags go to the drag callbacks. Hits and
 * misses are reported through ClickTargetCall. Changed shape fields reach the shader only through
 * Apply, which needs the material made in Awake.
 */
#include "screens/tutorial/GuideMask.h"

#include "engine/render/Shader.h"
#include "engine/ui/drawing/UiShaders.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/util/Tool.h"

namespace spire {
namespace {

const RegisterComponent<GuideMask> s_GuideMask("GuideMask");

} // namespace

// Without a Graphic there is nothing to draw on: `material` stays null and Apply does nothing.
void GuideMask::Awake() {
    Graphic* graphic = GetObject().GetComponent<Graphic>();
    if (!graphic)
        return;
    material = std::make_shared<Material>(Shader::Find(UiShaders::kHole));
    graphic->SetMaterial(material);
    Apply();
}

// With `m_KeepShape` the fields are sent again each frame; without it, whoever changes them must
// call Apply.
void GuideMask::Update() {
    if (m_KeepShape)
        Apply();
}

void GuideMask::Apply() {
    if (!material)
        return;
    material->SetVector("_Center", Vec4(m_Center.x, m_Center.y, 0, 0));
    material->SetFloat("_Width", m_Width);
    material->SetFloat("_Height", m_Height);
    material->SetFloat("_Radius", m_Radius);
    // The shader gets the enum's number, ROUND 0, ELLIPSE 1, DYNAMIC_ROUND 2, so reordering the
    // enum would change the shape drawn.
    material->SetFloat("_RoundMode", static_cast<float>(m_Shape));
}

void GuideMask::OnPointerClick(const PointerEvent& event) {
    if (m_ClickGuide)
        Route(PointerAction::Click, GuideMaskEventType::PointerClick, event);
    else if (ClickTargetCall)
        // A tap is never what a drag step asks for: it counts as a miss, so that the skip comes there too.
        ClickTargetCall(false, GuideMaskEventType::PointerClick);
}

// Ignored during a drag step without reporting a miss; the drag handlers below do the same during
// a click step.
void GuideMask::OnPointerDown(const PointerEvent& event) {
    if (m_ClickGuide)
        Route(PointerAction::Down, GuideMaskEventType::PointerDown, event);
}

void GuideMask::OnPointerUp(const PointerEvent& event) {
    if (m_ClickGuide)
        Route(PointerAction::Up, GuideMaskEventType::PointerUp, event);
}

void GuideMask::OnBeginDrag(const PointerEvent& event) {
    if (!m_ClickGuide)
        Route(PointerAction::BeginDrag, GuideMaskEventType::BeginDrag, event);
}

void GuideMask::OnDrag(const PointerEvent& event) {
    if (!m_ClickGuide)
        Route(PointerAction::Drag, GuideMaskEventType::Dragging, event);
}

void GuideMask::OnEndDrag(const PointerEvent& event) {
    if (!m_ClickGuide)
        Route(PointerAction::EndDrag, GuideMaskEventType::EndDrag, event);
}

// `_2d_click` is tested first, so a drag on a control is passed to that control and does not reach
// the drag callbacks.
void GuideMask::Route(PointerAction action, GuideMaskEventType type, const PointerEvent& event) {
    if (_2d_click)
        RouteToControl(action, type, event);
    else if (m_ClickGuide)
        RouteToWorld(type, event);
    else
        RouteDrag(type, event);
}

// Goes through the objects under the pointer in raycast order, passes the event to the first one
// accepted, and stops. The mask lies under the pointer too and must skip itself. Without
// IsClickTargetCall nothing is accepted and the result is a miss.
void GuideMask::RouteToControl(PointerAction action, GuideMaskEventType type, const PointerEvent& event) {
    for (const PointerHit& hit : EventSystem::GetInstance().RaycastAll(event.position)) {
        SceneObject* object = hit.object;
        if (!object || object == &GetObject())
            continue;
        // What the event would bubble up to, a button rather than its picture.
        SceneObject* handler = EventSystem::HandlerOf(object, action);
        SceneObject* candidate = handler ? handler : object;
        if (!IsClickTargetCall || !IsClickTargetCall(candidate, type))
            continue;
        // The report comes before the control acts, so a step that ends on the hit is already over
        // when the button's own handler runs.
        if (ClickTargetCall)
            ClickTargetCall(true, type);
        EventSystem::Execute(candidate, action, event);
        return;
    }
    if (ClickTargetCall)
        ClickTargetCall(false, type);
}

// Tests the place where the press began, so a finger that slid before release still counts for
// what it first touched. The object itself receives no event here, only the report goes out;
// without a camera it is a miss.
void GuideMask::RouteToWorld(GuideMaskEventType type, const PointerEvent& event) {
    bool hit = false;
    if (const Camera* camera = m_WorldCamera) {
        for (const RaycastHit& collider : Tool::ScreenHitWorldObjs(event.pressPosition, *camera)) {
            if (collider.collider && IsClickTargetCall && IsClickTargetCall(&collider.collider->GetObject(), type)) {
                hit = true;
                break;
            }
        }
    }
    if (ClickTargetCall)
        ClickTargetCall(hit, type);
}

void GuideMask::RouteDrag(GuideMaskEventType type, const PointerEvent& event) {
    // A copy, since the call may end the step and so hand the mask the next step's calls.
    const DragCall call = type == GuideMaskEventType::BeginDrag  ? OnBeginDragCall
                          : type == GuideMaskEventType::Dragging ? OnDraggingCall
                                                                 : OnEndDragCall;
    if (call)
        call(event.position);
    // Each stage of a drag is reported as no hit, even one that succeeds: whether the drop was
    // right is left to the drag callbacks.
    if (ClickTargetCall)
        ClickTargetCall(false, type);
}

} // namespace spire
