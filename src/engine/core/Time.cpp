/*
 * Moves the game's clock on by one capped step a frame; `Begin` has to set the clock and the first
 * frame start before `NextFrame` measures from them.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace spire {

const Clock& Time::GetClock() {
    static const SystemClock s_SystemClock;
    return s_Clock ? *s_Clock : s_SystemClock;
}

void Time::Begin(const Clock* clock) {
    s_Clock = clock;
    s_Delta = 0;
    s_Game = s_SceneLoaded = 0;
    s_FrameStart = Real();
    s_FrameCount = 0;
}

void Time::NextFrame() {
    const double now = Real();
    s_Delta = std::min(static_cast<float>(now - s_FrameStart), kMaxDelta);
    // Takes the uncapped time, so what a long frame lost is not made up in the next one.
    s_FrameStart = now;
    s_Game += s_Delta;
    ++s_FrameCount;
}

} // namespace spire
