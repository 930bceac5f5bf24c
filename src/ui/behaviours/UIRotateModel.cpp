/*
 * Turns a model about the up axis while the player drags. Update does nothing without a model or a
 * touch, and otherwise chooses by platform: a finger turns the model at a steady rate, a mouse by
 * the distance it moved. Both ways end in Turn.
 */
#include "ui/behaviours/UIRotateModel.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<UIRotateModel> s_UIRotateModel("UIRotateModel");

} // namespace

void UIRotateModel::Describe(Fields& fields) {
    fields("model", RotationObj);
    fields("speed", speed);
}

void UIRotateModel::Update() {
    const auto& touch = Input::GetTouch();
    if (!RotationObj || !touch)
        return;
    if (Application::Platform() == PlatformKind::Android || Application::Platform() == PlatformKind::IOS)
        FollowFinger(*touch);
    else
        FollowMouse(*touch);
}

void UIRotateModel::FollowMouse(const Touch& button) {
    // Remembers the press between updates, because the phases between Began and Ended do not
    // change it.
    if (button.phase == TouchPhase::Began || button.phase == TouchPhase::Ended)
        m_MouseDown = button.phase == TouchPhase::Began;
    if (m_MouseDown)
        Turn(-Input::PointerDelta().x * speed);
}

void UIRotateModel::FollowFinger(const Touch& finger) {
    // Any phase but Moved sets the start anew, so a swipe after a rest is measured from where the
    // finger rested.
    if (finger.phase != TouchPhase::Moved)
        m_StartFingerPos = finger.position;
    if (finger.position == m_StartFingerPos)
        return;
    const float moved = finger.position.x - m_StartFingerPos.x;
    xMoveDistance = std::abs(moved);
    backValue = moved > 0 ? -1 : 1;
    // The swipe's length has no part in the turn, only its side: at a speed of 90 and a frame of
    // 0.02 s, it is 1.8 degrees either way.
    Turn(static_cast<float>(backValue) * Time::Delta() * speed);
}

void UIRotateModel::Turn(float degrees) {
    // The turn is multiplied on the left, so it goes about the world's up axis even if the model
    // is tilted.
    RotationObj->SetRotation(AngleAxis(degrees, kUp) * RotationObj->Rotation());
}

} // namespace spire
