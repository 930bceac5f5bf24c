// The ears of the scene. While no listener is running, nothing is heard.
#pragma once

#include "engine/scene/Component.h"

namespace spire {

class AudioListener : public Component {
public:
    // Null when none is running; any one of them when several are.
    static AudioListener* Current();

    void OnEnable() override { RunningList<AudioListener>::Add(this, m_Place); }
    void OnDisable() override { RunningList<AudioListener>::Remove(m_Place); }

private:
    RunningList<AudioListener>::Place m_Place = 0;
};

} // namespace spire
