/*
 * Holds the settings, pace and end of the run in one static State, which the static methods read
 * and write without a lock. Begin replaces it whole, so the folders, the native bridge and the
 * browser are there only after it. Frame rate, vsync and the quit flag are merely stored here, for
 * other code to ask about.
 */
#include "engine/platform/Application.h"

#include "engine/core/Statics.h"
#include "engine/core/Strings.h"

namespace spire {
namespace {

struct State {
    ApplicationSettings settings;
    int targetFrameRate = 60;
    int vSyncCount = 0;
    bool runInBackground = false;
    bool quitting = false;
    Status outcome;
};

State s_State;
const ResetAfterRun s_Reset([] { s_State = {}; });

} // namespace

PlatformKind Application::Platform() {
    return s_State.settings.platform;
}

const std::string& Application::DataFolder() {
    return s_State.settings.dataFolder;
}

const std::string& Application::AssetsFolder() {
    return s_State.settings.assetsFolder;
}

int Application::TargetFrameRate() {
    return s_State.targetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    s_State.targetFrameRate = rate;
}

int Application::VSyncCount() {
    return s_State.vSyncCount;
}

void Application::SetVSyncCount(int count) {
    s_State.vSyncCount = count;
}

bool Application::RunsInBackground() {
    return s_State.runInBackground;
}

void Application::SetRunInBackground(bool run) {
    s_State.runInBackground = run;
}

Result<std::optional<std::string>> Application::CallNative(std::string_view className, std::string_view method,
                                                           std::optional<std::string_view> argument) {
    // Calling an empty std::function would throw, so a missing bridge is answered with a failure
    // instead.
    if (!s_State.settings.nativeBridge)
        return Failure("there is no native class {0}", className);
    return s_State.settings.nativeBridge(className, method, argument);
}

Status Application::OpenAddress(const std::string& address) {
    if (!ToLower(address).starts_with("http://") && !ToLower(address).starts_with("https://"))
        return Failure("\"{0}\" is not an http or https address", address);
    if (!s_State.settings.browser)
        return Failure("there is no browser to open {0} in", address);
    return s_State.settings.browser(address);
}

void Application::Quit() {
    s_State.quitting = true;
}

void Application::Fail(const std::string& reason) {
    // True while no failure is stored, so a second Fail keeps the first reason and only sets the
    // quit flag again.
    if (s_State.outcome)
        s_State.outcome = Failure(reason);
    Quit();
}

bool Application::IsQuitting() {
    return s_State.quitting;
}

Status Application::Outcome() {
    return s_State.outcome;
}

void Application::Begin(ApplicationSettings settings) {
    // Only the settings are given, so the other fields return to their defaults: rate 60, no
    // vsync, not quitting, and a good outcome.
    s_State = {std::move(settings)};
}

} // namespace spire
