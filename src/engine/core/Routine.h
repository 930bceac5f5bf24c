// Routines: functions that wait for later frames with `co_await`.
#pragma once

#include "engine/core/Guard.h"

#include <coroutine>

namespace spire {

enum class RoutinePhase { Update, EndOfFrame };

// What a routine waits for. To wait for a condition, loop: `while (!request.IsDone()) co_await NextFrame();`.
struct Wait {
    RoutinePhase phase = RoutinePhase::Update;
    int64_t frame = 0;
    double gameTime = 0;
};

Wait NextFrame();
// Of game time, and at least until the next frame.
Wait WaitSeconds(double seconds);
// After drawing. A routine that is already there waits for the next frame's end.
Wait EndOfFrame();

// A routine does nothing until it is started or awaited by another. Its parameters must be values: it outlives the
// call that made it. For the same reason a lambda with captures must never be one.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_Frame, other.m_Frame);
        return *this;
    }
    ~Routine() {
        if (m_Frame)
            m_Frame.destroy();
    }

    bool IsDone() const { return !m_Frame || m_Frame.done(); }

private:
    friend class Routines;

    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    void Resume();
    void Step(RoutinePhase phase);

    std::coroutine_handle<promise_type> m_Frame;
};

struct Routine::promise_type {
    struct Suspend : std::suspend_always {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
    };

    Wait wait;
    Routine inner;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Suspend await_transform(Wait next) {
        wait = next;
        return {};
    }

    Suspend await_transform(Routine&& next) {
        inner = std::move(next);
        inner.Resume();
        return {{}, inner.IsDone()};
    }
};

// Steps every running routine. Components start theirs through `Component::StartRoutine`.
class Routines {
public:
    // Runs the routine up to its first wait, and then on until it ends or its owner is gone.
    static void Start(Guard owner, Routine routine);

    static void Step(RoutinePhase phase);
    static void StopAll();
};

} // namespace spire
