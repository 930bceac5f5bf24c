// The copy of a sold tower, flying into the back area and shrinking away.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace spire {

class TowerDestroyCtrl : public Component {
public:
    void Update() override;

    Vec3 m_TargetPos{0};
    float m_Time = 0.8f;
    float m_UseTime = 0;
};

} // namespace spire
