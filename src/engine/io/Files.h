// Reading and writing whole files. Bytes are held in strings. Safe to call from any thread.
#pragma once

#include "engine/core/Result.h"

namespace spire::Files {

// With one "/" between the two, unless `folder` is empty or already ends in a separator.
std::string Join(std::string_view folder, std::string_view name);
// Everything before the last "/"; empty without one.
std::string FolderOf(std::string_view path);

bool Exists(const std::string& path);
// 0 for a file that is missing.
uint64_t Size(const std::string& path);
Result<std::string> Read(const std::string& path);

// For logs: a crash may leave only some of the bytes. A missing file is made, with its folders.
Status Append(const std::string& path, std::string_view bytes);

// After a crash or a full disk the file holds its old bytes or all of the new ones, and once it returns success the
// new bytes are on the disk. Missing folders are made. The new bytes go first to `UnfinishedOf(path)`, which a
// failure removes and a crash may leave behind.
Status Replace(const std::string& path, std::string_view bytes);
std::string UnfinishedOf(const std::string& path);
// Removes the file that a `Replace` of `path` cut short by a crash left behind, never the file itself. True when
// there was one.
bool DropUnfinished(const std::string& path);
// Puts a finished file in the place of another on the same disk, with the same promise.
Status Move(const std::string& from, const std::string& to);
// Keeps a file that cannot be used out of harm's way, as "<path>.unreadable" or, never over an earlier one, as
// "<path>.unreadable.2" and so on. Returns the new path.
Result<std::string> SetAside(const std::string& path);

Status MakeFolders(const std::string& path);
// A file, or a folder with all it holds. Links are removed, never followed. A missing path is no failure.
Status Remove(const std::string& path);

// An empty folder among the system's temporary files, which is removed with all it holds.
class TempFolder {
public:
    // Throws a `Failure` when it cannot be made.
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { (void)Remove(m_Path); }

    const std::string& Path() const { return m_Path; }
    std::string Path(std::string_view relative) const { return Join(m_Path, relative); }

private:
    std::string m_Path;
};

} // namespace spire::Files
