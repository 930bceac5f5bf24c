/*
 * Hands out the platform's folders and address prefixes, next to small helpers for time stamps and
 * layers. The folder getters read one `Folders` singleton, whose constructor picks the paths by
 * platform and which the returned references point into. The prefix helpers ask for the platform
 * on each call instead.
 */
#include "framework/platform/MonoTool.h"

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"

namespace spire {
namespace {

constexpr double kTicksPerSecond = 1e7;
constexpr const char* kFilePrefix = "file://";
constexpr const char* kPackagePrefix = "jar:file://";

struct Folders : Singleton<Folders> {
    Folders() {
        const std::string& writable = Application::DataFolder();
        const std::string& assets = Application::AssetsFolder();
        // Set ahead of the switch, so these two are filled in on every platform. With the assets
        // in /w/x/y/Assets they resolve to /w/x/build/ and /w/public/Tables/.
        m_BuildPath = assets + "/../../build/";
        m_DevelopTablePath = assets + "/../../../public/Tables/";
        switch (Application::Platform()) {
        case PlatformKind::DesktopPlayer:
            m_PersistentPath = writable + "/windows/";
            m_DataPath = assets + "/windows/";
            break;
        case PlatformKind::Android:
            m_PersistentPath = writable + "/android/";
            // "!/" is the jar address form for an entry inside an archive, so this path needs
            // `kPackagePrefix` in front of it to be a full address.
            m_DataPath = assets + "!/assets/android/";
            break;
        case PlatformKind::IOS:
            m_PersistentPath = writable + "/ios/";
            m_DataPath = assets + "/ios/";
            break;
        case PlatformKind::WindowsEditor:
        case PlatformKind::MacEditor:
            // The editors share the Android folder names and take the shipped files from the build
            // folder, not from the assets folder.
            m_PersistentPath = writable + "/android/";
            m_DataPath = m_BuildPath + "assets/android/";
            break;
        case PlatformKind::Other:
            break;
        }
    }

    // Empty where the platform has none.
    std::string m_PersistentPath, m_DataPath, m_BuildPath, m_DevelopTablePath;
};

bool IsAndroid() {
    return Application::Platform() == PlatformKind::Android;
}

} // namespace

int64_t MonoTool::GetTimeStamp() {
    return RoundToLong(Time::Utc());
}

bool MonoTool::IsSameDay(int64_t stamp) {
    // Compares calendar dates, not a span of 24 hours: at 00:01 a stamp from two minutes earlier
    // is already another day.
    return DateTime::FromUtc(static_cast<double>(stamp)).Date() == DateTime::Now().Date();
}

DateTime MonoTool::StampToDateTime(int64_t ticks) {
    // Dividing as a double keeps the part below a second: 15000000 units become 1.5 seconds.
    return DateTime::FromUtc(static_cast<double>(ticks) / kTicksPerSecond);
}

bool MonoTool::IsEditor() {
    const PlatformKind platform = Application::Platform();
    return platform == PlatformKind::WindowsEditor || platform == PlatformKind::MacEditor;
}

const std::string& MonoTool::GetPersistentPath() {
    return Folders::GetInstance().m_PersistentPath;
}

const std::string& MonoTool::GetDataPath() {
    return Folders::GetInstance().m_DataPath;
}

const std::string& MonoTool::GetBuildPath() {
    return Folders::GetInstance().m_BuildPath;
}

const std::string& MonoTool::GetDevelopTablePath() {
    return Folders::GetInstance().m_DevelopTablePath;
}

std::string MonoTool::GeDataPathHeader() {
    return IsAndroid() ? kPackagePrefix : "";
}

std::string MonoTool::GetWWWDataPathHeader() {
    // Differs from `GeDataPathHeader` only off Android, where a bundle takes the bare path but an
    // address needs its scheme.
    return IsAndroid() ? kPackagePrefix : GetWebRequestDataPathHeader();
}

std::string MonoTool::GetWebRequestDataPathHeader() {
    return Application::Platform() == PlatformKind::Other ? "" : kFilePrefix;
}

void MonoTool::SetLayer(SceneObject* root, bool withChildren, int layer) {
    if (!root)
        return;
    // The root gets the layer even when it is switched off; the activity test below is for
    // children only.
    root->SetLayer(layer);
    for (const auto& child : root->Children()) {
        if (withChildren && child->IsActive())
            SetLayer(child.get(), true, layer);
    }
}

} // namespace spire
