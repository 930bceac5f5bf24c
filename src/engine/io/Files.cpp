/*
 * Turns POSIX calls and `std::filesystem` into whole-file operations, most of whose failures come
 * back as text with the path and the system's reason. Writing is built in layers: `Write` fills a
 * file, `Place` renames a file over another and syncs the folder, and `Replace` and `Move` chain
 * these. The order is what makes a change last: the data reaches the disk before the rename, and
 * the rename before success is returned.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace spire::Files {
namespace {

// Owns one open file and closes it on every way out of a function. `O_CLOEXEC` keeps programs
// started by this one from inheriting it, and 0644 counts only when `O_CREAT` makes the file.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // `Close` leaves -1 behind, so a number that the system may already have given to another
        // file is not closed a second time.
        if (IsOpen())
            close(m_Number);
    }

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }
    // Some file systems report a failed write only here.
    bool Close() { return close(std::exchange(m_Number, -1)) == 0; }

private:
    int m_Number;
};

// The default argument reads `errno` at the call, so call this straight after the system call that
// failed. Callers that hold a `std::error_code` pass it instead.
Failure Cannot(std::string_view verb, const std::string& path,
               std::error_code error = {errno, std::generic_category()}) {
    return {"cannot {0} {1}: {2}", verb, path, error.message()};
}

enum class Durable { No, Yes };

// `mode` adds `O_APPEND` or `O_TRUNC`. `O_NOFOLLOW` makes the open fail when the last part of the
// path is a symbolic link.
Status Write(const std::string& path, std::string_view bytes, int mode, Durable durable) {
    Descriptor file(path, O_WRONLY | O_CREAT | mode | O_NOFOLLOW);
    if (!file.IsOpen())
        return Cannot("write", path);
    // `write` may take fewer bytes than it is offered: of 10 it may take 6, and the next round
    // offers the other 4. A signal (`EINTR`) only leads to another try.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return Cannot("write", path);
    }
    if (durable == Durable::Yes && fsync(file.Number()) != 0)
        return Cannot("sync", path);
    if (!file.Close())
        return Cannot("write", path);
    return {};
}

Status Sync(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() || fsync(file.Number()) != 0)
        return Cannot("sync", path);
    return {};
}

// A renamed file lasts a power cut only once its folder is synced too. Some file systems cannot sync a folder,
// and there the rename is as lasting as it gets.
Status SyncFolder(const std::string& folder) {
    // `FolderOf("a.txt")` is empty, and the folder meant is then the current one.
    const std::string path = folder.empty() ? "." : folder;
    const Descriptor file(path, O_RDONLY | O_DIRECTORY);
    if (file.IsOpen() && (fsync(file.Number()) == 0 || errno == EINVAL || errno == ENOTSUP))
        return {};
    return Cannot("sync the folder", path);
}

// Puts a synced file in the place of another.
Status Place(const std::string& from, const std::string& to) {
    // `rename` swaps the file in one step, so a reader finds the old file or the new one. It fails
    // between two file systems.
    if (rename(from.c_str(), to.c_str()) != 0)
        return Cannot("replace", to);
    return SyncFolder(FolderOf(to));
}

} // namespace

std::string Join(std::string_view folder, std::string_view name) {
    const bool separated = folder.empty() || folder.ends_with('/') || folder.ends_with('\\');
    return std::string(folder).append(separated ? "" : "/").append(name);
}

std::string FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == path.npos ? "" : path.substr(0, slash));
}

bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

uint64_t Size(const std::string& path) {
    std::error_code error;
    const uint64_t size = std::filesystem::file_size(path, error);
    // On an error `file_size` returns the largest number there is, which must not pass for a size.
    return error ? 0 : size;
}

Result<std::string> Read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    struct stat facts {};
    if (!file.IsOpen() || fstat(file.Number(), &facts) != 0)
        return Cannot("read", path);

    std::string bytes;
    // Only a hint that saves reallocations. The loop reads until `read` returns 0, so a file that
    // grows or reports no size is still read to its end.
    bytes.reserve(static_cast<size_t>(facts.st_size));
    for (char chunk[1 << 16];;) {
        const ssize_t count = read(file.Number(), chunk, sizeof chunk);
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(chunk, static_cast<size_t>(count));
        else if (errno != EINTR)
            return Cannot("read", path);
    }
}

Status Append(const std::string& path, std::string_view bytes) {
    const Status made = MakeFolders(FolderOf(path));
    return made ? Write(path, bytes, O_APPEND, Durable::No) : made;
}

std::string UnfinishedOf(const std::string& path) {
    return path + ".tmp";
}

Status Replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = UnfinishedOf(path);
    Status status = MakeFolders(FolderOf(path));
    if (status)
        status = Write(temporary, bytes, O_TRUNC, Durable::Yes);
    // When only the folder's sync fails, the new bytes are already in place although a failure is
    // returned. The `unlink` below then finds nothing to remove.
    if (status)
        status = Place(temporary, path);
    if (!status)
        unlink(temporary.c_str());
    return status;
}

Status Move(const std::string& from, const std::string& to) {
    // The file may come from a writer that never synced it, as a download does, so its bytes are
    // forced to disk before the rename.
    if (Status synced = Sync(from); !synced)
        return synced;
    return Place(from, to);
}

bool DropUnfinished(const std::string& path) {
    // Never follows a link, and leaves a folder.
    return unlink(UnfinishedOf(path).c_str()) == 0;
}

Result<std::string> SetAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    // With "a.xml.unreadable" taken, the next names tried are "a.xml.unreadable.2" and
    // "a.xml.unreadable.3".
    for (int number = 2; Exists(aside); ++number)
        aside = Format("{0}.unreadable.{1}", path, number);
    if (rename(path.c_str(), aside.c_str()) != 0)
        return Cannot("set aside", path);
    return aside;
}

Status MakeFolders(const std::string& path) {
    std::error_code error;
    if (!path.empty())
        std::filesystem::create_directories(path, error);
    return error ? Cannot("make the folder", path, error) : Status();
}

Status Remove(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return error ? Cannot("remove", path, error) : Status();
}

TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "spirefold-XXXXXX") {
    // `mkdtemp` writes the real name over the six X's inside `m_Path`. When this throws, the
    // destructor does not run, so nothing is removed.
    if (!mkdtemp(m_Path.data()))
        throw Cannot("make the folder", m_Path);
}

} // namespace spire::Files
