/*
 * Finds cameras, builds their matrices and converts points between world and screen. These share
 * one half extent of the picture: world units if the orthographic size is above zero, otherwise
 * the extent at distance 1.
 */
#include "engine/scene/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<Camera> s_Camera("Camera");

} // namespace

Camera* Camera::Main() {
    for (Camera* camera : RunningList<Camera>::All()) {
        if (camera->GetObject().Tag() == "MainCamera")
            return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::InDrawingOrder() {
    std::vector<Camera*> cameras = RunningList<Camera>::All();
    // Stable, so cameras of equal depth keep their order in the list.
    std::ranges::stable_sort(cameras, {}, &Camera::m_Depth);
    return cameras;
}

Vec2 Camera::HalfExtent() const {
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float designed = m_OrthographicSize > 0 ? m_OrthographicSize : std::tan(glm::radians(m_FieldOfView) / 2);
    // Below the minimum aspect the height grows to keep the width: with a minimum of 2 and an
    // aspect of 1 it doubles.
    const float height = designed * std::max(1.f, m_MinAspect / aspect);
    return {height * aspect, height};
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's placement: its position is negated and turned back too.
    const Quat back = Inverse(GetTransform().Rotation());
    return ComposeMatrix(back * -GetTransform().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent();
    if (m_OrthographicSize > 0)
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
    // The arctangent turns the extent back into an angle, including any growth for narrow screens.
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, m_Near, m_Far);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = Inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
    // Perspective shrinks with distance; 1 avoids dividing by zero in the eye's plane.
    const float spread = m_OrthographicSize > 0 || seen.z == 0 ? 1 : seen.z;
    return {(Vec2(seen) / (HalfExtent() * spread) + 1.f) * 0.5f * Screen::Size(), seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 offset = (point / Screen::Size() * 2.f - 1.f) * HalfExtent();
    const Vec3 eye = GetTransform().Position();
    const Quat rotation = GetTransform().Rotation();
    // Orthographic rays run parallel from the near distance; perspective ones fan out from the
    // eye.
    if (m_OrthographicSize > 0)
        return {eye + rotation * Vec3(offset, m_Near), rotation * kForward};
    return {eye, rotation * Normalized(Vec3(offset, 1))};
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", m_FieldOfView);
    fields("orthographicSize", m_OrthographicSize);
    fields("minAspect", m_MinAspect);
    fields("near", m_Near);
    fields("far", m_Far);
    fields("depth", m_Depth);
    fields("cullingMask", m_CullingMask);
    fields("background", m_Background);
}

} // namespace spire
