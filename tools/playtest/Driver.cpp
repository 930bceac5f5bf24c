/*
 * Runs the game headless, one fixed-length frame at a time, and posts input events to it in place
 * of a player's finger. Gestures, typing, waits and day jumps all end in Step, which gives network
 * requests time to finish, moves the clock, runs one engine frame and throws if the game failed or
 * quit. Errors logged meanwhile are collected in a list shared with the log listener.
 */
#include "playtest/Driver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/HttpRequest.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

#include <cstdio>
#include <thread>

namespace spire {
namespace {

using namespace std::chrono_literals;

constexpr double kPauseAfterGesture = 0.5;
constexpr double kSwipeLength = 0.25;
constexpr double kSecondsInDay = 86400;
// A server that stays silent for this long is played on without.
constexpr auto kLongestNetworkWait = 5s;

std::shared_ptr<Driver::ErrorLines> ListenForErrors() {
    auto errors = std::make_shared<Driver::ErrorLines>();
    // The listener holds its own reference to the list, and the mutex lets log calls from several
    // threads append to it.
    Log::SetListener([errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            const std::lock_guard lock(errors->mutex);
            errors->lines.emplace_back(line);
        }
        if (Log::IsEnabled()) {
            constexpr std::string_view kLabels[] = {"info", "warning", "error"};
            // A string_view need not end in a zero, so its length goes along.
            std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)].data(), static_cast<int>(line.size()),
                         line.data());
        }
    });
    return errors;
}

GameOptions Headless(const DriverOptions& options, const Clock& clock) {
    GameOptions game = options.game;
    game.engine.headless = true;
    // The engine gets the clock's address, so the clock must outlive it.
    game.engine.clock = &clock;
    game.engine.seed = options.seed;
    // What a server answers, and when, would make one seed play differently from run to run.
    if (!game.webServer)
        game.webServer = "";
    return game;
}

} // namespace

Driver::Driver(const DriverOptions& options)
    : m_Errors(ListenForErrors()),
      m_FrameLength(1.0 / options.fps),
      m_Clock(options.now ? static_cast<double>(*options.now) : SystemClock().Utc()),
      m_Game(Headless(options, m_Clock)) {
    // Minutes become seconds, 120 giving 7200, before the launch, so the game already starts in
    // that local time.
    if (options.utcOffsetMinutes)
        m_Clock.SetUtcOffset(static_cast<int>(*options.utcOffsetMinutes) * 60);
    if (options.launch)
        m_Game.Launch();
    Application::Outcome().OrThrow();
}

Driver::~Driver() {
    Log::SetListener(nullptr);
}

void Driver::Step() {
    WaitForNetwork();
    m_Clock.Advance(m_FrameLength);
    m_Game.GetEngine().Step();
    Application::Outcome().OrThrow();
    if (Application::IsQuitting())
        throw Failure("the game has quit");
}

void Driver::Wait(double seconds) {
    // Rounds up to whole frames: at 60 fps 0.51 s is 30.6, so 31. The small subtraction keeps a
    // rounding error in the division from adding a frame.
    for (int64_t frames = RoundToLong(std::ceil(seconds / m_FrameLength - 1e-6)); frames > 0; --frames)
        Step();
}

void Driver::WaitUntil(const std::function<bool()>& done, double seconds, std::string_view what) {
    // A condition that already holds runs no frame, and one met on the last frame still counts.
    for (const double limit = Time::Real() + seconds; !done(); Step()) {
        if (Time::Real() >= limit)
            throw Failure("gave up waiting for {0} after {1} seconds", what, seconds);
    }
}

void Driver::AdvanceDays(double days) {
    m_Clock.SetUtc(m_Clock.Utc() + days * kSecondsInDay);
    Step();
}

void Driver::Tap(Vec2 pixel) {
    PostPointer(InputEvent::Kind::PointerDown, pixel);
    PostPointer(InputEvent::Kind::PointerUp, pixel);
    Wait(kPauseAfterGesture);
}

void Driver::Swipe(Vec2 from, Vec2 to) {
    PostPointer(InputEvent::Kind::PointerDown, from);
    // At 60 fps this makes 15 moves, a frame each; at low rates at least two remain. The last one
    // lands exactly on `to`.
    const int moves = std::max(2, RoundToInt(kSwipeLength / m_FrameLength));
    for (int i = 1; i <= moves; ++i)
        PostPointer(InputEvent::Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    PostPointer(InputEvent::Kind::PointerUp, to);
    Wait(kPauseAfterGesture);
}

void Driver::Type(std::string_view text) {
    if (!Input::TextArea())
        throw Failure("no text field has the focus");
    Input::Post({.kind = InputEvent::Kind::Text, .text = std::string(text)});
    Step();
}

void Driver::Press(Key key) {
    Input::Post({.kind = InputEvent::Kind::Key, .key = key});
    Step();
}

void Driver::Shot(const std::string& path) {
    Files::Replace(path, Graphics::Capture().ToPng()).OrThrow();
}

void Driver::PostPointer(InputEvent::Kind kind, Vec2 pixel) {
    if (!Rect{Vec2(0), Vec2(Screen::WindowSize())}.Contains(pixel))
        throw Failure("the pixel {0} {1} lies off the screen", pixel.x, pixel.y);
    Input::Post({kind, pixel});
    Step();
}

void Driver::WaitForNetwork() {
    // The wait adds up across steps: once it is spent, later steps no longer pause until no
    // request is in flight, which resets it.
    for (; HttpRequest::InFlight() > 0 && m_NetworkWait < kLongestNetworkWait; m_NetworkWait += 1ms)
        std::this_thread::sleep_for(1ms);
    if (HttpRequest::InFlight() == 0)
        m_NetworkWait = 0ms;
}

} // namespace spire
