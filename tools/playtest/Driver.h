// Plays the real game without a display, on a virtual clock, through its real input.
#pragma once

#include "app/Game.h"
#include "engine/platform/Input.h"

#include <chrono>
#include <mutex>

namespace spire {

struct DriverOptions {
    // Its web server is none unless `game.webServer` names one.
    GameOptions game;
    int seed = 1;
    int fps = 55;
    // The wall clock at launch, in seconds since 1970. Without it, the machine's.
    std::optional<int64_t> now;
    // Minutes east of UTC of the local time zone. Without it, the machine's.
    std::optional<int64_t> utcOffsetMinutes;
    // False gives an empty scene, for looking at content on its own.
    bool launch = true;
};

// What cannot be done throws a `Failure` that says why. Pixels count from the window's top left.
class Driver {
public:
    explicit Driver(const DriverOptions& options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    struct ErrorLines {
        std::mutex mutex;
        std::vector<std::string> lines;
    };

    VirtualClock& GetClock() { return m_Clock; }
    double FrameLength() const { return m_FrameLength; }

    void Step();
    void Wait(double seconds);
    // `what` completes "gave up waiting for".
    void WaitUntil(const std::function<bool()>& done, double seconds, std::string_view what);
    void AdvanceDays(double days);

    // Each lets half a second pass afterwards.
    void Tap(Vec2 pixel);
    void Swipe(Vec2 from, Vec2 to);

    void Type(std::string_view text);
    void Press(Key key);

    void Shot(const std::string& path);

    // Error lines of the log so far, also while it is off.
    const std::vector<std::string>& Errors() const { return m_Errors->lines; }

private:
    void PostPointer(InputEvent::Kind kind, Vec2 pixel);
    void WaitForNetwork();

    // Heard before the game is made, so that its first lines are caught too.
    std::shared_ptr<ErrorLines> m_Errors;
    double m_FrameLength;
    VirtualClock m_Clock;
    Game m_Game;
    // Real time spent waiting since the network was last idle.
    std::chrono::milliseconds m_NetworkWait{0};
};

} // namespace spire
