/*
 * `Start` runs a routine to its first wait and lists what is left; `Step` then resumes listed
 * routines whose phase, frame and game time have come, and drops finished or ownerless ones.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

#include <deque>

namespace spire {
namespace {

struct Running {
    Guard owner;
    Routine routine;
};

// A deque, because routines start others while the list is being walked.
std::deque<Running> s_Running;
int64_t s_LastEndedFrame = -1;

} // namespace

Wait NextFrame() {
    return {RoutinePhase::Update, Time::FrameCount() + 1};
}

Wait WaitSeconds(double seconds) {
    return {RoutinePhase::Update, Time::FrameCount() + 1, Time::Game() + seconds};
}

Wait EndOfFrame() {
    // With frame 6 the last ended, this names 7; once the end phase of 7 begins, it names 8.
    return {RoutinePhase::EndOfFrame, s_LastEndedFrame + 1};
}

void Routine::Resume() {
    if (!IsDone())
        m_Frame.resume();
}

void Routine::Step(RoutinePhase phase) {
    promise_type& promise = m_Frame.promise();
    if (!promise.inner.IsDone()) {
        promise.inner.Step(phase);
        // The awaiting routine goes on in the same step in which its inner one ends.
        if (promise.inner.IsDone())
            Resume();
    } else if (const Wait& wait = promise.wait;
               wait.phase == phase && Time::FrameCount() >= wait.frame && Time::Game() >= wait.gameTime) {
        Resume();
    }
}

void Routines::Start(Guard owner, Routine routine) {
    routine.Resume();
    if (!routine.IsDone())
        s_Running.push_back({std::move(owner), std::move(routine)});
}

void Routines::Step(RoutinePhase phase) {
    if (phase == RoutinePhase::EndOfFrame)
        s_LastEndedFrame = Time::FrameCount();

    const auto isOver = [](const Running& running) { return !running.owner.IsAlive() || running.routine.IsDone(); };
    // Routines started during the walk land past `count` and wait for the next `Step`.
    for (size_t i = 0, count = s_Running.size(); i < count; ++i) {
        if (const auto pin = s_Running[i].owner.Pin(); !isOver(s_Running[i]))
            s_Running[i].routine.Step(phase);
    }
    // Erasing waits until the walk is over, so that indices hold.
    std::erase_if(s_Running, isOver);
}

void Routines::StopAll() {
    s_Running.clear();
    s_LastEndedFrame = -1;
}

} // namespace spire
