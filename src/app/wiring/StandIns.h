// What the game logic asks of windows and managers that this build does not have yet. Each call opens the window by
// its class name where it can, and otherwise does what keeps the game going, so that the battle is always reached.
#pragma once

#include "engine/core/Event.h"
#include "ui/facade/IHost.h"

namespace spire {

class StandIns {
public:
    // Opens a window by class, with no parent. A missing class is logged, and then `ifMissing` runs at once in place
    // of what the window would have run.
    static WindowPtr OpenOrSkip(const std::string& classEnum, Params param, const Action& ifMissing = nullptr);

    // The tutorial's own switch.
    static inline bool m_EnableGuide = false;
};

} // namespace spire
