// What the game logic asks of services that this build does not have yet.
#pragma once

namespace spire {

class StandIns {
public:
    // The tutorial's own switch.
    static inline bool m_EnableGuide = false;
};

} // namespace spire
