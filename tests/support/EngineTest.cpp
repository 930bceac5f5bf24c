/*
 * Runs an engine frame by frame on a virtual clock, so game time does not depend on the machine's
 * speed. `StepUntil` alone also lets real time pass.
 */
#include "support/EngineTest.h"

#include "engine/scene/Template.h"

#include <chrono>
#include <thread>

namespace spire {

EngineTest::EngineTest() {
    m_Clock.SetUtcOffset(0);
    m_Options = {.application = {.dataFolder = m_Data.Path(), .assetsFolder = AssetsFolder()},
                 .resourcesFolder = AssetsFolder() + "/windows/resources",
                 .seed = 1,
                 .clock = &m_Clock,
                 .headless = true};
    Relaunch();
}

void EngineTest::Relaunch() {
    m_Engine.reset();
    m_Engine.emplace(m_Options);
}

void EngineTest::Step(int frames, double frameLength) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees its new time.
        m_Clock.Advance(frameLength);
        m_Engine->Step();
    }
}

void EngineTest::Wait(double seconds) {
    // Rounding absorbs floating-point error in the division: 0.5 s at 1/50 s a frame gives 25
    // frames.
    Step(RoundToInt(seconds / kFrame));
}

bool EngineTest::StepUntil(const std::function<bool()>& done) {
    using namespace std::chrono;
    // The limit is in real time. `done` is asked before the first step, so no frame runs if it
    // already holds.
    for (const auto limit = steady_clock::now() + 10s; !done(); std::this_thread::sleep_for(1ms)) {
        if (steady_clock::now() > limit)
            return false;
        Step();
    }
    return true;
}

SceneObject& EngineTest::Build(std::string_view xml, SceneObject* parent, Bundle* bundle) {
    return Scene::Instantiate(Template(*Element::Parse(xml, "test.xml"), bundle), parent);
}

} // namespace spire
