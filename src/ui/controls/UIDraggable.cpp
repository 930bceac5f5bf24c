/*
 * Moves a control with the pointer and keeps it inside its container. The drag events set the
 * position from the pointer's place in the container, and `Update` then clamps it in each frame,
 * whatever moved it. Without a container, `Start` leaves `m_DragUI` null, so nothing moves, but
 * the callbacks still run.
 */
#include "ui/controls/UIDraggable.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"

namespace spire {
namespace {

const RegisterComponent<UIDraggable> s_Draggable("UIDraggable");

void Report(const std::function<void(float, float)>& call, const PointerEvent& event) {
    if (call)
        call(event.position.x, event.position.y);
}

} // namespace

std::optional<Vec2> UIDraggable::PointerInContainer(const PointerEvent& event) const {
    return m_DragUI && m_ContainerUI ? ScreenToLocal(*m_ContainerUI, event.position, event.pressCamera) : std::nullopt;
}

void UIDraggable::OnBeginDrag(const PointerEvent& event) {
    // Keeps the grabbed spot under the pointer. A control at (100, 50) grabbed at (90, 45) has the
    // offset (10, 5), so a pointer at (120, 45) puts it at (130, 50).
    if (const auto pointer = PointerInContainer(event))
        offset = m_DragUI->AnchoredPosition() - *pointer;
    Report(OnBeginDragCall, event);
}

void UIDraggable::OnDrag(const PointerEvent& event) {
    if (const auto pointer = PointerInContainer(event))
        m_DragUI->SetAnchoredPosition(offset + *pointer);
    Report(OnDraggingCall, event);
}

void UIDraggable::OnEndDrag(const PointerEvent& event) {
    Report(OnEndDragCall, event);
}

void UIDraggable::Describe(Fields& fields) {
    fields("container", m_ContainerUI);
}

void UIDraggable::Start() {
    if (!m_ContainerUI)
        return Log::Error("必须要有容器m_ContainerUI");
    m_DragUI = GetRect();
    if (GetTransform().Parent() != m_ContainerUI->Parent())
        Log::Error("拖动对象和容器对象的父节点必须相同,否则计算结果有可能不准确");
}

void UIDraggable::Update() {
    if (!m_DragUI || !m_ContainerUI)
        return;
    const Vec2 centre = m_ContainerUI->AnchoredPosition();
    // Half of the spare space on each axis: a control 100 wide in a container of 300 may go 100
    // either way from the centre. One larger than its container gets 0 and is held at the centre;
    // a negative room would turn the clamp's limits round.
    const Vec2 room = glm::max((m_ContainerUI->Size() - m_DragUI->Size()) / 2.f, 0.f);
    m_DragUI->SetAnchoredPosition(glm::clamp(m_DragUI->AnchoredPosition(), centre - room, centre + room));
}

} // namespace spire
