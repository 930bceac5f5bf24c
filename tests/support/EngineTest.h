// A headless engine on a virtual clock, with a data folder of its own and the baked content as its assets.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace spire {

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 50;
    // 2024-05-15 12:00:00 UTC, a Wednesday.
    static constexpr double kLaunchTime = 1715774400;

    EngineTest();

    // Ends the run and begins another with `m_Options` as they are now. The data folder stays.
    void Relaunch();

    void Step(int frames = 1, double frameLength = kFrame);
    void Wait(double seconds);
    // Steps until `done`, giving the network real time to answer. False when it has not happened within ten seconds.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done);

    // Puts a template written as XML into the scene.
    static SceneObject& Build(std::string_view xml, SceneObject* parent = nullptr, class Bundle* bundle = nullptr);

    LogCapture m_Log;
    TempFolder m_Data;
    VirtualClock m_Clock{kLaunchTime};
    EngineOptions m_Options;
    std::optional<Engine> m_Engine;
};

} // namespace spire
