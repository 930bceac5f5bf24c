// Destroys its object a while after it starts.
#pragma once

#include "engine/scene/Component.h"

namespace spire {

class DelayDestroy : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { StartRoutine(DestroyLater()); }

    // Seconds of game time.
    float m_DelayTime = 1;

private:
    Routine DestroyLater();
};

} // namespace spire
