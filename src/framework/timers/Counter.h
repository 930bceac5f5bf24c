// One interval timer, counting whole milliseconds.
#pragma once

#include "engine/core/Event.h"

namespace spire {

class Counter {
public:
    // Takes the next id of the run, from 1. A count of 0 or less repeats for ever.
    explicit Counter(int intervalMMSec = 1000, int count = 1, Action perCall = nullptr);

    int64_t GetId() const { return m_Id; }
    bool IsOver() const { return !m_Loop && m_TotalCount <= 0; }

    // Fires at most once; time beyond the interval is dropped.
    void Advance(int milliseconds);
    void Cancel();

private:
    int64_t m_Id;
    Action m_PerCall;
    int m_IntervalMMSeconds;
    int m_TotalCount;
    bool m_Loop;
    int64_t m_IntervalPastTime = 0;
};

} // namespace spire
