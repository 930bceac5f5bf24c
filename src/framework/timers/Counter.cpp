/*
 * Adds up the passed milliseconds of one timer and, when the interval is reached, uses up one
 * firing and runs the callback. Ids come from a counter shared by all timers.
 */
#include "framework/timers/Counter.h"

#include "engine/core/Statics.h"

namespace spire {
namespace {

int64_t s_IdAll = 0;
const ResetAfterRun s_Reset([] { s_IdAll = 0; });

} // namespace

Counter::Counter(int intervalMMSec, int count, Action perCall)
    : m_Id(++s_IdAll),
      m_PerCall(std::move(perCall)),
      m_IntervalMMSeconds(intervalMMSec),
      m_TotalCount(count),
      m_Loop(count <= 0) {}

void Counter::Advance(int milliseconds) {
    m_IntervalPastTime += milliseconds;
    if (IsOver() || m_IntervalPastTime < m_IntervalMMSeconds)
        return;
    // Time and count are settled before the callback, which therefore already finds `IsOver` true
    // on the last firing.
    m_IntervalPastTime = 0;
    if (!m_Loop)
        --m_TotalCount;
    if (m_PerCall)
        m_PerCall();
}

void Counter::Cancel() {
    m_Loop = false;
    m_TotalCount = 0;
}

} // namespace spire
