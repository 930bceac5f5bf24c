// The running program: its platform, its folders, its pace and its end.
#pragma once

#include "engine/core/Result.h"

#include <functional>

namespace spire {

enum class PlatformKind { DesktopPlayer, Android, IOS, WindowsEditor, MacEditor, Other };

constexpr auto EnumNames(PlatformKind) {
    return std::array{"DesktopPlayer", "Android", "IOS", "WindowsEditor", "MacEditor", "Other"};
}

// What a launch chooses. Folders do not end in "/".
struct ApplicationSettings {
    // Calls a static method of a class on the platform's native side. It may answer nothing.
    using NativeBridge = std::function<Result<std::optional<std::string>>(
        std::string_view className, std::string_view method, std::optional<std::string_view> argument)>;

    PlatformKind platform = PlatformKind::DesktopPlayer;
    // Writable, and kept between runs.
    std::string dataFolder;
    // Read-only: what is shipped with the program.
    std::string assetsFolder;
    // Empty where the platform has no native side.
    NativeBridge nativeBridge;
    // Shows an address in the user's browser. Empty where there is none.
    std::function<Status(const std::string& address)> browser;
};

class Application {
public:
    static PlatformKind Platform();
    static const std::string& DataFolder();
    static const std::string& AssetsFolder();

    // Frames a second; 0 or less is as fast as the display allows.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
    // Display refreshes to wait for at each frame; 0 is none.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // Whether frames go on while the window is minimised.
    static bool RunsInBackground();
    static void SetRunInBackground(bool run);

    static Result<std::optional<std::string>> CallNative(std::string_view className, std::string_view method,
                                                         std::optional<std::string_view> argument);
    // Refuses anything but an http or https address.
    static Status OpenAddress(const std::string& address);

    // The run ends, in order, after this frame.
    static void Quit();
    // The same for a game that cannot go on: the program prints `reason` and exits with a failure. The first stays.
    static void Fail(const std::string& reason);
    static bool IsQuitting();
    static Status Outcome();

private:
    friend class Engine;

    static void Begin(ApplicationSettings settings);
};

} // namespace spire
