/*
 * Keeps all timers in one list and advances them by the frame's time. Removing or destroying only
 * cancels a timer; the sweep at the end of `Update` erases it, which lets callbacks call back into
 * the manager.
 */
#include "framework/timers/CounterManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace spire {

int64_t CounterManager::AddCounter(int intervalMMSec, int count, Action perCall) {
    return AddCounter({}, intervalMMSec, count, std::move(perCall));
}

int64_t CounterManager::AddCounter(Guard owner, int intervalMMSec, int count, Action perCall) {
    // Adding at the front puts the entry behind a running pass, and a list keeps its other
    // iterators valid.
    m_CounterList.push_front({std::move(owner), Counter(intervalMMSec, count, std::move(perCall))});
    return m_CounterList.front().counter.GetId();
}

void CounterManager::RemoveCounter(int64_t id) {
    for (Entry& entry : m_CounterList) {
        if (entry.counter.GetId() == id)
            entry.counter.Cancel();
    }
}

void CounterManager::Update() {
    // The fraction is cut off: a frame of 0.0167 seconds counts as 16 milliseconds.
    const int milliseconds = static_cast<int>(Time::Delta() * 1000);
    for (Entry& entry : m_CounterList) {
        // The pin lives until the callback has returned.
        if (const auto pin = entry.owner.Pin(); entry.owner.IsAlive())
            entry.counter.Advance(milliseconds);
    }
    m_CounterList.remove_if([](const Entry& entry) { return entry.counter.IsOver() || !entry.owner.IsAlive(); });
}

void CounterManager::Destroy() {
    for (Entry& entry : m_CounterList)
        entry.counter.Cancel();
    Log::Info("CounterManager Destroy");
}

} // namespace spire
