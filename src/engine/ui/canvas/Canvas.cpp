/*
 * Decides which canvas governs a control, through which camera it is seen and how large a root is.
 * A canvas looks upward through Above, so the camera and the default sorting order come from its
 * ancestors, while m_IsRoot stores the answer for Fit and for the drawing walk. OnEnable and
 * OnParentChanged must keep that flag current, because Fit skips a canvas that is not a root.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<Canvas> s_Canvas("Canvas");
const RegisterComponent<Raycaster> s_Raycaster("Raycaster");

} // namespace

void Canvas::FitAll() {
    // By index: a new size may wake further canvases.
    const auto& canvases = RunningList<Canvas>::All();
    for (size_t i = 0; i < canvases.size(); ++i)
        canvases[i]->Fit();
}

Camera* Canvas::CameraOf(const SceneObject& control) {
    const Canvas* canvas = control.GetComponentInParent<Canvas>();
    if (!canvas)
        return nullptr;
    Camera* camera = canvas->WorldCamera();
    return camera ? camera : Camera::Main();
}

// A camera set on a nested canvas is ignored, since the recursion ends at the topmost one.
Camera* Canvas::WorldCamera() const {
    const Canvas* above = Above();
    return above ? above->WorldCamera() : m_Camera.Get();
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    return m_Camera ? m_Camera == &camera : camera.Sees(GetObject().Layer());
}

// An order of 0 set explicitly still counts as its own and stops the search upward.
int Canvas::SortingOrder() const {
    const Canvas* above = Above();
    return m_Order || !above ? m_Order.value_or(0) : above->SortingOrder();
}

bool Canvas::Affect(CanvasContext& context) const {
    if (m_Order) {
        context.order = *m_Order;
        context.clip = CanvasContext().clip;
    }
    return !IsParked(GetTransform());
}

void Canvas::Describe(Fields& fields) {
    fields("camera", m_Camera);
    fields("order", m_Order);
}

void Canvas::OnEnable() {
    RunningList<Canvas>::Add(this, m_Place);
    // Those below were roots if this one has only now been added.
    for (Canvas* canvas : GetObject().GetComponentsInChildren<Canvas>())
        canvas->OnParentChanged();
    Fit();
}

// Starts at the parent object, or the search could find this very canvas.
Canvas* Canvas::Above() const {
    const SceneObject* parent = GetObject().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

void Canvas::Fit() {
    if (!m_IsRoot || !m_Camera || !GetRect())
        return;
    // A half extent of (8, 4.5) gives a size of (16, 9). An unchanged size is not written again.
    if (const Vec2 size = m_Camera->HalfExtent() * 2.f; size != GetRect()->SizeDelta())
        GetRect()->SetSizeDelta(size);
}

bool Raycaster::Affect(CanvasContext& context) const {
    context.takesPointer = true;
    return true;
}

std::optional<Vec2> ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    return camera ? rect.Intersect(camera->ScreenPointToRay(screenPoint)) : std::nullopt;
}

} // namespace spire
