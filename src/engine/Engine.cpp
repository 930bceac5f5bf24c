/*
 * Brings up the engine's services, paces and runs its frames, and takes everything down again. Run
 * polls the window, calls Step and sleeps until the next frame is due. Step moves the clock and
 * the input on first, then updates, animates, lays out and draws the scene. The one live engine is
 * held in s_Current, which the constructor sets and the destructor clears.
 */
#include "engine/Engine.h"

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/drawing/CanvasOverlay.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutController.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace spire {
namespace {

using Pace = std::chrono::steady_clock;

// Bounds the pace where vertical sync is asked for but the driver does not wait.
constexpr int kMaxFrameRate = 240;
constexpr int kMinimisedFrameRate = 30;

Engine* s_Current = nullptr;
// The type that a signal handler may write. The handler does nothing but set it, and Run looks at
// it between frames.
volatile std::sig_atomic_t s_Signalled = 0;

void QuitOnSignals() {
    // A signal that ended an earlier run must not end this one at once.
    s_Signalled = 0;
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { s_Signalled = 1; });
}

} // namespace

Engine::Engine(EngineOptions options) : m_Options(std::move(options)) {
    if (s_Current)
        Panic("an engine is running already");
    Screen::SetWindowSize(m_Options.size.value_or(Screen::kDefaultSize));
    if (!IsHeadless()) {
        QuitOnSignals();
        OpenWindow();
    }
    // Set only after the window has opened, so a constructor that throws there leaves no dangling
    // engine behind and another can be made.
    s_Current = this;
    Application::Begin(m_Options.application);
    Resources::SetFolder(m_Options.resourcesFolder);
    Graphics::SetOverlay(&CanvasOverlay::GetInstance());
    Time::Begin(m_Options.clock ? m_Options.clock : &m_SystemClock);
    Random::SeedAll(m_Options.seed ? *m_Options.seed : std::random_device()());
}

Engine::~Engine() {
    Scene::Shutdown();
    Routines::StopAll();
    Jobs::StopAll();
    ResetAfterRun::RunAll();
    // The clock may be a member of this engine, so Time has to let go of it before the members are
    // destroyed.
    Time::Begin(nullptr);
    s_Current = nullptr;
}

Engine& Engine::Current() {
    if (!s_Current)
        Panic("no engine is running");
    return *s_Current;
}

void Engine::Run() {
    for (auto due = Pace::now(); !Application::IsQuitting() && !s_Signalled;) {
        PollEvents();
        // Needs a window, which a headless engine lacks until OpenWindow has been called.
        const bool minimised = m_Window->IsMinimised();
        if (!minimised || Application::RunsInBackground())
            Step();

        const int target = Application::TargetFrameRate();
        // A target of 60 gives frames of about 16.7 ms. Minimised, the rate is 30 whatever the
        // target, and a target of 0 or less falls back to 240, about 4.2 ms.
        const int rate = minimised ? kMinimisedFrameRate : target > 0 ? target : kMaxFrameRate;
        // A late frame is not made up for by hurrying the next.
        due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / rate), Pace::now());
        std::this_thread::sleep_until(due);
    }
}

void Engine::Step() {
    Time::NextFrame();
    Input::NextFrame();
    Canvas::FitAll();
    EventSystem::GetInstance().Process();
    Scene::Run(FrameStep::Update);
    Routines::Step(RoutinePhase::Update);
    Jobs::Complete(IsHeadless());
    // Comes between the two updates, so that late updates see this frame's poses.
    Scene::Run(FrameStep::Animate);
    Scene::Run(FrameStep::LateUpdate);
    Scene::StartNewComponents();
    // Done before layout and drawing, so that neither deals with objects destroyed in this frame.
    Scene::CarryOutDestruction();
    LayoutController::Flush();
    if (!IsHeadless() && !m_Window->IsMinimised()) {
        Draw();
        m_Window->Present();
    }
    Routines::Step(RoutinePhase::EndOfFrame);
}

void Engine::PollEvents() {
    if (m_Window)
        m_Window->PollEvents();
}

void Engine::OpenWindow() {
    // Does nothing when there is a window already, so Draw can call it every time.
    if (!m_Window)
        m_Window = std::make_unique<Window>(m_Options.title, IsHeadless() ? Screen::WindowSize() : m_Options.size,
                                            IsHeadless());
}

void Engine::Draw() {
    OpenWindow();
    Graphics::DrawFrame();
}

} // namespace spire
