// The light of a scene. It shines along its object's forward direction, for the cameras that have a background.
#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/SceneObject.h"

namespace spire {

class Sunlight : public Component {
public:
    // Of the first one that runs; the default lighting without one.
    static Lighting Current();

    void Describe(Fields& fields) override;
    void OnEnable() override { RunningList<Sunlight>::Add(this, m_Place); }
    void OnDisable() override { RunningList<Sunlight>::Remove(m_Place); }

private:
    Lighting m_Lighting;
    RunningList<Sunlight>::Place m_Place = 0;
};

} // namespace spire
