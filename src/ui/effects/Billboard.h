// Keeps its object facing a camera, and tells when it enters or leaves the screen.
#pragma once

#include "engine/scene/Camera.h"

namespace spire {

class Billboard : public Component {
public:
    // Further away than this it is no longer turned.
    void SetFarDist(float distance) { m_FarDist = distance; }
    // Faces along the line from the camera, instead of being turned like the camera.
    void SetUsePosition(bool use) { m_UsePosition = use; }
    void SetVisiableChangedCall(std::function<void(bool visible)> call) { m_VisiableChangedCall = std::move(call); }
    // Null is the main camera.
    void SetLookAtCamera(Camera* camera) { m_LookAtCamera = camera; }
    void Reset() { m_LastVisable = true; }

    void Describe(Fields& fields) override;
    void Update() override;

private:
    Handle<Camera> m_LookAtCamera;
    std::function<void(bool)> m_VisiableChangedCall;
    bool m_LastVisable = true;
    bool m_UsePosition = false;
    float m_FarDist = 100;
};

} // namespace spire
