// The small text files that keep the writable platform folder in step with a patch server: version records and file
// lists. Their names end in ".json", but they are lines of comma-separated text.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace spire {

// In the writable platform folder, beside what the lists deliver.
namespace PatchFiles {

inline constexpr std::string_view kVersionRecord = "versionconfig.json";
inline constexpr std::string_view kLocalVersionRecord = "local_versionconfig.json";
inline constexpr std::string_view kFileList = "filelist.json";
inline constexpr std::string_view kLocalFileList = "local_filelist.json";
inline constexpr std::string_view kUpdateTexts = "t_updateLanguage.csv";

// Where a patch file rests until it is checked.
inline constexpr std::string_view kPartSuffix = ".part";

// Paths and addresses, with one "/" between two parts unless the left one already ends in a separator.
std::string Join(std::string_view left, std::string_view right);
// The address of a file of the patch of `resVersion` below `patchUrl`.
std::string PatchAddress(std::string_view patchUrl, int resVersion, std::string_view name);

// Left to the background download.
bool IsDeferred(std::string_view name);

// Deletes all that the folder holds but the save and any save set aside as unreadable. Links are removed, never
// followed. A missing folder is no failure.
Status EmptyPlatformFolder(const std::string& folder);

} // namespace PatchFiles

// One entry of a file list.
struct PatchFileInfo {
    // Relative to the platform folder and to the patch folder, with "/" between its steps.
    std::string m_FileName;
    std::string m_FileMd5;
    int64_t m_FileSize = 0;

    // Whether the bytes are the file that the entry names: its size, and its MD5 in either letter case.
    bool Matches(std::string_view bytes) const;
};

class FileListInfo {
public:
    using Entries = OrderedMap<std::string, PatchFileInfo>;

    // Replaces the entries by the lines up to the first empty one. The first line of a name wins. Throws a `Failure`
    // that names the line on one with fewer than three fields, a size that is no number, or a name that could reach
    // outside the platform folder or over the save or the updater's own records; the list is empty then.
    void ReadFileList(std::string_view text);
    // One line an entry, in order.
    std::string WriteFileList() const;

    // A file that cannot be read, or holds a bad line, fails with its path.
    Status ReadFile(const std::string& path);
    // Atomically.
    Status WriteFile(const std::string& path) const;

    Entries& GetFileList() { return m_FileInfos; }
    const Entries& GetFileList() const { return m_FileInfos; }

private:
    Entries m_FileInfos;
};

// A version record.
struct VersionConfig {
    int m_AppVersion = 0;
    // Also the name of the patch's folder on the server.
    int m_ResVersion = 0;
    std::string m_ServerConfigUrl;
    std::string m_PatchUrl;
    std::string m_AppDownloadUrl;
    std::string m_IsFirstConfigFile = "true";

    // Reads the lines up to the first empty one over the record. A version that is no number becomes 0 and ends the
    // read with "读取AppVersion失败" or "读取ResVersion失败". Throws a `Failure` on a line without a comma.
    Status Read(std::string_view text);
    // The same, with the failure of a file that cannot be read, or of a bad line, as its result.
    Status ReadFile(const std::string& path);

    std::string ToText() const;
    // Atomically.
    Status WriteFile(const std::string& path) const;
};

} // namespace spire
