// Lets the player turn a model by dragging sideways anywhere on the screen.
#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"

namespace spire {

class UIRotateModel : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Handle<Transform> RotationObj;
    // Degrees for each unit that a mouse moves; for a finger, degrees a second.
    float speed = 2;
    // Of the last swipe: its length, and -1 if it went right or 1 if it went left.
    float xMoveDistance = 0;
    int backValue = 0;

private:
    void FollowMouse(const Touch& button);
    void FollowFinger(const Touch& finger);
    void Turn(float degrees);

    Vec2 m_StartFingerPos;
    bool m_MouseDown = false;
};

} // namespace spire
