/*
 * Turns its object towards the camera in each frame and reports changes of visibility. Only the
 * object's position is tested against the screen, not its extent.
 */
#include "ui/effects/Billboard.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<Billboard> s_Billboard("Billboard");

} // namespace

void Billboard::Describe(Fields& fields) {
    fields("camera", m_LookAtCamera);
    fields("usePosition", m_UsePosition);
    fields("far", m_FarDist);
}

void Billboard::Update() {
    const Camera* camera = m_LookAtCamera ? m_LookAtCamera.Get() : Camera::Main();
    if (!camera)
        return;
    const Vec3 position = GetTransform().Position();
    const bool visible = Rect{Vec2(0), Screen::Size()}.Contains(Vec2(camera->WorldToScreenPoint(position)));
    // The last state starts as true, so an object that begins on screen causes no first call.
    if (std::exchange(m_LastVisable, visible) != visible && m_VisiableChangedCall)
        m_VisiableChangedCall(visible);

    const Vec3 away = position - camera->GetTransform().Position();
    // Compares squares to avoid a root: the default distance of 100 allows up to 10000.
    if (visible && Dot(away, away) <= m_FarDist * m_FarDist)
        GetTransform().SetRotation(m_UsePosition ? LookRotation(Normalized(away)) : camera->GetTransform().Rotation());
}

} // namespace spire
