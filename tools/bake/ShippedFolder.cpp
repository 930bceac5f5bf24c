/*
 * Keeps the baked folder in step with a text file of recipes beside it, so that a later bake can
 * skip files whose recipe is unchanged. The constructor reads this memory into `m_Known`, `Keep`
 * and `Write` add to `m_Made`, and `RemoveLeftovers` deletes the difference and rewrites the
 * memory. It has to come last, since a known file that is not in `m_Made` by then is removed.
 */
#include "bake/ShippedFolder.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"

#include <filesystem>
#include <fstream>

namespace spire {
namespace {

constexpr const char* kMemorySuffix = ".recipes";

std::string Line(const std::string& name, const ShippedFolder::File& file) {
    return Format("{0},{1},{2},{3}\n", name, file.recipe, file.md5, file.size);
}

} // namespace

ShippedFolder::ShippedFolder(const std::string& path) : m_Path(std::filesystem::weakly_canonical(path)) {
    // "out/" would otherwise put the memory at "out/.recipes", inside the folder, and not at
    // "out.recipes".
    if (m_Path.ends_with('/'))
        m_Path.pop_back();
    const auto memory = Files::Read(m_Path + kMemorySuffix);
    for (const std::string_view line : Split(memory ? std::string_view(*memory) : "", '\n')) {
        if (const auto fields = Split(line, ','); fields.size() == 4) {
            m_Known[std::string(fields[0])] = {std::string(fields[1]), std::string(fields[2]),
                                               ParseNumber<size_t>(fields[3]).value_or(0)};
        }
    }
}

std::string ShippedFolder::PathOf(std::string_view file) const {
    return Files::Join(m_Path, file);
}

bool ShippedFolder::Keep(const std::string& file, const std::string& recipe) {
    const std::lock_guard lock(m_Mutex);
    const auto known = m_Known.find(file);
    // For a missing file `file_size` sets this instead of throwing and returns the largest value,
    // which does not match the recorded size.
    std::error_code missing;
    if (known == m_Known.end() || known->second.recipe != recipe ||
        std::filesystem::file_size(PathOf(file), missing) != known->second.size)
        return false;
    m_Made.insert(*known);
    return true;
}

void ShippedFolder::Write(const std::string& file, const std::string& recipe, std::string_view bytes) {
    // The file is replaced before it is noted, so a failure here leaves no note of a file that was
    // not made. Writing and hashing stay outside the lock, so that workers do not wait for each
    // other.
    Files::Replace(PathOf(file), bytes).OrThrow();
    const File made{recipe, Md5(bytes), bytes.size()};

    const std::lock_guard lock(m_Mutex);
    m_Made[file] = m_Known[file] = made;
    // Noted at once, so that a bake that fails later does not lose this file's work. The last line for a name holds.
    std::ofstream(m_Path + kMemorySuffix, std::ios::app) << Line(file, made);
}

void ShippedFolder::Update(const std::string& file, std::string_view bytes) {
    if (const std::string recipe = Md5(bytes); !Keep(file, recipe))
        Write(file, recipe, bytes);
}

void ShippedFolder::RemoveLeftovers() {
    for (const auto& [name, file] : m_Known) {
        if (!m_Made.contains(name))
            Files::Remove(PathOf(name)).OrThrow();
    }
    m_Known = m_Made;
    Remember();
}

// Puts one line for each file in place of the appended ones, where a name may occur more than
// once.
void ShippedFolder::Remember() const {
    std::string memory;
    for (const auto& [name, file] : m_Known)
        memory += Line(name, file);
    Files::Replace(m_Path + kMemorySuffix, memory).OrThrow();
}

} // namespace spire
