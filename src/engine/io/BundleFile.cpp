#include "engine/io/BundleFile.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <mutex>

namespace spire {
namespace {

// The id, then each dependency, one to a line.
constexpr const char* kIndexEntry = "index";
// An archive states its own sizes, so a damaged one could ask for any amount of memory.
constexpr uint64_t kMaxUnpackedBytes = 256 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

class ZipError {
public:
    ZipError() { zip_error_init(&m_Error); }
    ~ZipError() { zip_error_fini(&m_Error); }

    operator zip_error_t*() { return &m_Error; }

private:
    zip_error_t m_Error;
};

// Archives handled on several threads at once now and then open read-only or fail, though none is shared: libzip
// keeps some state of its own across archives. Every archive is therefore read or written in turn.
std::mutex s_ArchiveTurn;

Archive OpenArchive(zip_source_t* source, int flags) {
    ZipError error;
    Archive archive(source ? zip_open_from_source(source, flags, error) : nullptr, zip_discard);
    if (!archive)
        throw Failure(zip_error_strerror(error));
    zip_source_keep(source);
    return archive;
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    // Asking for one byte more reaches the end, which is where the checksum is compared.
    std::string bytes(entry.size + 1, '\0');
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(entry.size) ||
        zip_fread(file.get(), &bytes.back(), 1) != 0)
        throw Failure("its entry {0} cannot be read", entry.name);
    bytes.pop_back();
    return bytes;
}

void WriteEntry(zip_t* archive, const std::string& name, std::string_view bytes) {
    const zip_int64_t index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // Archives keep local dates: this one reads the same in every time zone.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    if (index < 0 || zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), std::mktime(&date), 0) != 0)
        Panic(zip_strerror(archive));
}

BundleFile ReadBundle(std::string_view bytes) {
    const std::lock_guard turn(s_ArchiveTurn);
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, ZipError()), zip_source_free);
    const Archive archive = OpenArchive(source.get(), ZIP_RDONLY);

    BundleFile bundle;
    uint64_t room = kMaxUnpackedBytes;
    for (zip_int64_t i = 0, count = zip_get_num_entries(archive.get(), 0); i < count; ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &entry) != 0 || entry.size > room)
            throw Failure("its entry {0} has an impossible size", i);
        room -= entry.size;
        bundle.entries[entry.name] = ReadEntry(archive.get(), entry);
    }

    const auto index = bundle.entries.extract(kIndexEntry);
    if (!index)
        throw Failure("it has no index");
    const auto lines = Split(index.mapped(), '\n');
    bundle.id = lines.front();
    bundle.dependencies.assign(lines.begin() + 1, lines.end());
    return bundle;
}

} // namespace

Result<BundleFile> BundleFile::Unpack(std::string_view bytes, std::string_view where) {
    try {
        return ReadBundle(bytes);
    } catch (const Failure& failure) {
        return Failure("the bundle {0} is damaged: {1}", where, failure.what());
    }
}

std::string BundleFile::Pack() const {
    const std::lock_guard turn(s_ArchiveTurn);
    const Source source(zip_source_buffer_create(nullptr, 0, 0, ZipError()), zip_source_free);
    Archive archive = OpenArchive(source.get(), ZIP_TRUNCATE);

    std::string index = id;
    for (const std::string& dependency : dependencies)
        index += '\n' + dependency;
    WriteEntry(archive.get(), kIndexEntry, index);
    for (const auto& [name, bytes] : entries)
        WriteEntry(archive.get(), name, bytes);

    zip_stat_t packed;
    if (zip_close(archive.release()) != 0 || zip_source_stat(source.get(), &packed) != 0 ||
        zip_source_open(source.get()) != 0)
        Panic(Format("cannot pack the bundle {0}", id));
    std::string bytes(packed.size, '\0');
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

} // namespace spire
