// Scales a backdrop with the screen's width or height.
#pragma once

#include "engine/scene/SceneObject.h"

namespace spire {

class TextureFitScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { StartRoutine(Fit()); }
    void Update() override;

    bool m_FitWidth = false;
    // The scale that is right on a screen of the reference size.
    Vec2 m_RefScreenSize;
    Vec3 m_RefTransformSize;
    // Set it to fit again.
    bool m_FitSize = false;
    Handle<Transform> m_TextureTransform;

private:
    Routine Fit();
};

} // namespace spire
