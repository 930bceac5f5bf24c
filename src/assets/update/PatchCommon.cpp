/*
 * Reads, checks and writes the updater's comma-separated records, and empties the platform folder.
 * Text is cut into lines and then into fields, and a file list also passes each name through
 * `CheckName` before it becomes an entry, because entries are later joined to the platform folder
 * as paths. The text readers throw a `Failure` on a malformed line. The `ReadFile` methods turn
 * that into a `Status` with the path, so code that calls `ReadFileList` or `Read` directly has to
 * catch it.
 */
#include "assets/update/PatchCommon.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "framework/platform/MonoTool.h"
#include "framework/save/SaveFile.h"

#include <filesystem>

namespace spire {
namespace {

namespace fs = std::filesystem;

// Lines up to the end or to the first empty one, whatever ends them.
std::vector<std::string_view> LinesUpToEmpty(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        // Without any line end, `end` is `npos` and `substr` takes the whole rest, so a last line
        // needs no newline.
        const size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (line.empty())
            break;
        lines.push_back(line);
        if (end == text.npos)
            break;
        // "\r\n" is one line end. Taken as two, it would leave an empty line after the first entry
        // and end the list there.
        text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    return lines;
}

bool IsSaveName(std::string_view name) {
    return name == SaveFile::kName || name.starts_with(Format("{0}.unreadable", SaveFile::kName));
}

// The updater's own records, which only it writes.
bool IsRecordName(std::string_view name) {
    return name == PatchFiles::kLocalVersionRecord || name == PatchFiles::kLocalFileList ||
           name == PatchFiles::Join(MonoTool::m_zeb_www_zeb_flag, MonoTool::m_BackDownloadName);
}

// No file is called so: the system would end a name at a zero byte, and read "game_save.zeb\0x" as the save.
bool IsUnfitName(std::string_view name) {
    // The cast matters where `char` is signed: the bytes of a Chinese name would be negative there
    // and count as below 0x20.
    return name.empty() || name.find("\xEF\xBB\xBF") != name.npos ||
           std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Throws when the name could lead outside the platform folder or over what a list must never replace.
void CheckName(std::string_view name) {
    if (IsUnfitName(name))
        throw Failure("the name is empty or holds a control character or a byte-order mark");
    const std::vector<std::string_view> steps = Split(name, '/');
    if (name.starts_with('/') || steps.front().ends_with(':'))
        throw Failure("\"{0}\" is an absolute name", name);
    // Whole steps are compared, so "a/../b" is refused while "a..b" passes.
    if (std::ranges::find(steps, "..") != steps.end())
        throw Failure("\"{0}\" leads out of its folder", name);
    // Case-blind, for the disks that are.
    const std::string lower = ToLower(name);
    if (IsSaveName(lower) || IsRecordName(lower))
        throw Failure("\"{0}\" is no file that a patch may replace", name);
}

} // namespace

namespace PatchFiles {

std::string Join(std::string_view left, std::string_view right) {
    return Files::Join(left, right);
}

std::string PatchAddress(std::string_view patchUrl, int resVersion, std::string_view name) {
    return Join(Join(patchUrl, std::to_string(resVersion)), name);
}

bool IsDeferred(std::string_view name) {
    return name.find(MonoTool::m_zeb_www_zeb_flag) != name.npos;
}

Status EmptyPlatformFolder(const std::string& folder) {
    std::error_code error;
    // `symlink_status` does not follow links, so a folder that is itself a link is left alone, as
    // a missing one is.
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        return {};
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // A folder that bears the save's name is still deleted, since it is no regular file.
        if (IsSaveName(entry->path().filename().string()) && entry->is_regular_file())
            continue;
        // Removes a link itself, and never what it points to.
        if (Status removed = Files::Remove(entry->path().string()); !removed)
            return removed;
    }
    return error ? Status(Failure("cannot empty {0}: {1}", folder, error.message())) : Status();
}

} // namespace PatchFiles

bool PatchFileInfo::Matches(std::string_view bytes) const {
    // The size is compared first, so a file of the wrong length is refused without computing its
    // MD5.
    return static_cast<int64_t>(bytes.size()) == m_FileSize && EqualsIgnoreCase(Md5(bytes), m_FileMd5);
}

void FileListInfo::ReadFileList(std::string_view text) {
    m_FileInfos.clear();
    int number = 0;
    try {
        for (const std::string_view line : LinesUpToEmpty(text)) {
            ++number;
            const std::vector<std::string_view> fields = Split(line, ',');
            // Fields after the third are ignored: "a.bin,0f,12,x" reads like "a.bin,0f,12".
            if (fields.size() < 3)
                throw Failure("\"{0}\" is not a name, an MD5 and a size", line);
            const auto size = ParseNumber<int64_t>(fields[2]);
            if (!size)
                throw Failure("the size \"{0}\" is not a whole number", fields[2]);
            // A backslash separates steps as a slash does.
            std::string name = ReplaceAll(fields[0], "\\", "/");
            // Checked after the backslashes are turned, so that "..\a" is caught as "../a", and in
            // the very form that becomes the key.
            CheckName(name);
            if (!m_FileInfos.contains(name))
                m_FileInfos.emplace(name, PatchFileInfo{name, std::string(fields[1]), *size});
        }
    } catch (const Failure& failure) {
        // Entries read before the bad line go too, so no caller can work from half a list.
        m_FileInfos.clear();
        throw Failure("line {0}: {1}", number, failure.what());
    }
}

std::string FileListInfo::WriteFileList() const {
    std::string text;
    for (const auto& [name, file] : m_FileInfos)
        text += Format("{0},{1},{2}\n", ReplaceAll(name, "\\", "/"), file.m_FileMd5, file.m_FileSize);
    return text;
}

Status FileListInfo::ReadFile(const std::string& path) {
    const Result<std::string> text = Files::Read(path);
    if (!text)
        return Failure(text.Error());
    try {
        ReadFileList(*text);
        return {};
    } catch (const Failure& failure) {
        return Failure("{0}: {1}", path, failure.what());
    }
}

Status FileListInfo::WriteFile(const std::string& path) const {
    return Files::Replace(path, WriteFileList());
}

Status VersionConfig::Read(std::string_view text) {
    // Keys that are not known are passed over. A key that is absent keeps the value the record
    // had, and one that comes twice leaves its last value.
    for (const std::string_view line : LinesUpToEmpty(text)) {
        const std::vector<std::string_view> fields = Split(line, ',');
        if (fields.size() < 2)
            throw Failure("\"{0}\" is not a key and a value", line);
        const std::string_view key = Trim(fields[0]), value = Trim(fields[1]);
        if (key == "appversion" || key == "resversion") {
            const bool app = key == "appversion";
            const auto number = ParseNumber<int32_t>(value);
            (app ? m_AppVersion : m_ResVersion) = number.value_or(0);
            // This is returned, not thrown. The lines before it have already been applied, and
            // those after it are not read.
            if (!number)
                return Failure(app ? "读取AppVersion失败" : "读取ResVersion失败");
        } else if (key == "serverconfig_url") {
            m_ServerConfigUrl = value;
        } else if (key == "patch_url") {
            m_PatchUrl = value;
        } else if (key == "appdownload_url") {
            m_AppDownloadUrl = value;
        } else if (key == "isfirstconfigfile") {
            m_IsFirstConfigFile = value;
        }
    }
    return {};
}

Status VersionConfig::ReadFile(const std::string& path) {
    const Result<std::string> text = Files::Read(path);
    if (!text)
        return Failure(text.Error());
    try {
        return Read(*text);
    } catch (const Failure& failure) {
        // Adds the path to a malformed line's failure. A bad version number comes back from `Read`
        // as it is, without the path.
        return Failure("{0}: {1}", path, failure.what());
    }
}

std::string VersionConfig::ToText() const {
    return Format("appversion,{0}\nresversion,{1}\nserverconfig_url,{2}\npatch_url,{3}\nappdownload_url,{4}\n"
                  "isfirstconfigfile,{5}\n",
                  m_AppVersion, m_ResVersion, m_ServerConfigUrl, m_PatchUrl, m_AppDownloadUrl, m_IsFirstConfigFile);
}

Status VersionConfig::WriteFile(const std::string& path) const {
    return Files::Replace(path, ToText());
}

} // namespace spire
