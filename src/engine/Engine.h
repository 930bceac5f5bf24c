// One run of the engine, from its launch to its orderly end. There is one at a time.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/platform/Application.h"

#include <memory>

namespace spire {

class Window;

struct EngineOptions {
    ApplicationSettings application;
    std::string title;
    // Where the built-in resources are.
    std::string resourcesFolder;
    // Of the window; without one it is chosen to fit the screen.
    std::optional<Int2> size;
    // Without one, every run draws other random numbers.
    std::optional<uint64_t> seed;
    // Must outlive the engine. Without one, the machine's.
    const Clock* clock = nullptr;
    // No display and no sound device. Only `Draw` draws, and every load completes in the frame after its start, so
    // the same seed and the same input give the same run.
    bool headless = false;
};

class Engine {
public:
    // Throws a `Failure` where a window is wanted and cannot be had.
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Tells the scene of the quit, destroys it, and puts every static back for the next run.
    ~Engine();

    static Engine& Current();

    bool IsHeadless() const { return m_Options.headless; }

    // Frames at the application's pace, until it quits, the window is closed, or SIGINT or SIGTERM arrives.
    void Run();
    // One frame, as long as the clock has moved since the last.
    void Step();
    // Takes in what the window has received: input, focus, its closing. `Run` does it before each frame; whoever
    // steps frames by hand in a window does it too.
    void PollEvents();

    // Makes the OpenGL ES context of a headless run, which has none until it first draws.
    void OpenWindow();
    // Draws the scene as it stands into the window's back buffer.
    void Draw();

private:
    EngineOptions m_Options;
    SystemClock m_SystemClock;
    std::unique_ptr<Window> m_Window;
};

} // namespace spire
