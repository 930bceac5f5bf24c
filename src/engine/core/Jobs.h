// Short work off the main thread, such as reading and decoding a file.
#pragma once

#include "engine/core/Event.h"

namespace spire {

class Jobs {
public:
    // `work` runs on a worker and must touch nothing of the scene. `done` follows on the main thread, in a frame's
    // completion step; jobs complete in the order they were started.
    static void Run(Action work, Action done);

    // With `wait`, every job started so far completes now, however long it takes. That makes a run repeatable.
    static void Complete(bool wait);
    static bool IsIdle();

    // Drops what has not begun, waits for what has, and completes nothing.
    static void StopAll();
};

} // namespace spire
