// The time as the game sees it. All values are seconds.
#pragma once

#include "engine/core/Clock.h"

namespace spire {

class Time {
public:
    static constexpr float kMaxDelta = 1.f / 3;

    // The length of this frame, at most `kMaxDelta`.
    static float Delta() { return s_Delta; }
    // The sum of all frame lengths.
    static double Game() { return s_Game; }
    static double SinceSceneLoad() { return s_Game - s_SceneLoaded; }
    static int64_t FrameCount() { return s_FrameCount; }

    // Since the start of the run, also through frames longer than `kMaxDelta`.
    static double Real() { return GetClock().Real(); }
    static double Utc() { return GetClock().Utc(); }
    static int UtcOffset(int64_t utc) { return GetClock().UtcOffset(utc); }

private:
    friend class Engine;
    friend class Scene;

    static const Clock& GetClock();
    // Null goes back to the machine's clock.
    static void Begin(const Clock* clock);
    static void NextFrame();
    static void MarkSceneLoad() { s_SceneLoaded = s_Game; }

    static inline const Clock* s_Clock = nullptr;
    static inline float s_Delta = 0;
    static inline double s_Game = 0;
    static inline double s_SceneLoaded = 0;
    static inline double s_FrameStart = 0;
    static inline int64_t s_FrameCount = 0;
};

} // namespace spire
