// The host's utilities: the platform's folders, time stamps, and the fixed names of the resource layout.
#pragma once

#include "engine/core/DateTime.h"

namespace spire {

class SceneObject;

class MonoTool {
public:
    // Below the platform folder: the files whose download is left to the background, and their list.
    static inline const std::string m_zeb_www_zeb_flag = "codeconfig/zeb_www_zeb";
    static inline const std::string m_BackDownloadName = "downloadfilelist.json";
    static inline const std::string m_AssetbundleSuffix = ".jpg";

    // Seconds since 1970, rounded half to even.
    static int64_t GetTimeStamp();
    // Whether the stamp lies on today's date of the local calendar.
    static bool IsSameDay(int64_t stamp);
    // From units of 100 ns since 1970.
    static DateTime StampToDateTime(int64_t ticks);
    // Milliseconds since 1970.
    static int64_t DateTimeToStamp(DateTime time) { return time.ToUtcMilliseconds(); }

    static bool IsEditor();

    // Folders end in "/". They and the prefixes are empty on a platform that has none.

    // The writable platform folder, with the save and everything patched.
    static const std::string& GetPersistentPath();
    // The read-only platform folder that is shipped.
    static const std::string& GetDataPath();
    static const std::string& GetBuildPath();
    // Where the editors read the tables' sources.
    static const std::string& GetDevelopTablePath();

    // What goes in front of a path: a shipped bundle's, a shipped file's as an address, a local file's as an address.
    static std::string GeDataPathHeader();
    static std::string GetWWWDataPathHeader();
    static std::string GetWebRequestDataPathHeader();

    // Children that are switched off keep their layer, as does all below them. Null is ignored.
    static void SetLayer(SceneObject* root, bool withChildren, int layer);
};

} // namespace spire
