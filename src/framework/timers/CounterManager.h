// The timer service: interval timers that run on frame time.
#pragma once

#include "engine/core/Statics.h"
#include "framework/timers/Counter.h"

#include <list>

namespace spire {

// Callbacks may add and remove timers, their own included. One added during a pass waits for the next frame.
class CounterManager : public Singleton<CounterManager> {
public:
    // Fires `count` times, or until it is removed when that is 0 or less. Returns the timer's id, never 0.
    int64_t AddCounter(int intervalMMSec, int count, Action perCall);
    // The same, and the timer ends by itself once `owner` is gone.
    int64_t AddCounter(Guard owner, int intervalMMSec, int count, Action perCall);
    // An unknown id is ignored.
    void RemoveCounter(int64_t id);

    // Once a frame. Timers are visited from the last added to the first.
    void Update();
    // Removes every timer.
    void Destroy();

private:
    struct Entry {
        Guard owner;
        Counter counter;
    };

    // Newest first. Only `Update` erases, after its pass, so no callback is freed while it runs.
    std::list<Entry> m_CounterList;
};

} // namespace spire
