/*
 * Projects a world position through the main camera on each update and places the follower at that
 * screen point plus an offset.
 */
#include "ui/behaviours/UIPositionBy3D.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<UIPositionBy3D> s_UIPositionBy3D("UIPositionBy3D");

} // namespace

void UIPositionBy3D::Describe(Fields& fields) {
    fields("from", m_FromTransform);
    fields("follower", m_SetTransrom);
    fields("offset", m_Offset);
}

void UIPositionBy3D::Update() {
    const Camera* camera = Camera::Main();
    // The projected depth is replaced by 0. While the camera or either transform is missing, the
    // follower stays where it was.
    if (camera && m_FromTransform && m_SetTransrom)
        m_SetTransrom->SetPosition(Vec3(Vec2(camera->WorldToScreenPoint(m_FromTransform->Position())) + m_Offset, 0));
}

} // namespace spire
