// Raises an event a while after it starts.
#pragma once

#include "engine/scene/SceneObject.h"

namespace spire {

// A template says what happens by listing objects: `<DelayCall delay="2"><switch object="glow" active="false"/>`.
class DelayCall : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { StartRoutine(CallLater()); }

    // Seconds of game time.
    float m_DelayTime = 1;
    Event<void()> m_Handle;

private:
    struct Switch {
        Handle<SceneObject> object;
        bool active = true;

        void Describe(Fields& fields);
    };

    Routine CallLater();

    std::vector<Switch> m_Switches;
};

} // namespace spire
