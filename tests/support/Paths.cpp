#include "support/Paths.h"

#include "engine/io/Files.h"

#include <cstdlib>
#include <filesystem>

namespace spire {

std::string SourcePath(std::string_view relative) {
    return Files::Join(SPIREFOLD_SOURCE_DIR, relative);
}

std::string ProgramPath(std::string_view name) {
    return Files::Join(SPIREFOLD_BIN_DIR, name);
}

std::string AssetsFolder() {
    return SourcePath("build/assets");
}

TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "spirefold-XXXXXX") {
    if (!mkdtemp(m_Path.data()))
        throw Failure("cannot make the folder {0}", m_Path);
}

TempFolder::~TempFolder() {
    (void)Files::Remove(m_Path);
}

std::string TempFolder::Path(std::string_view relative) const {
    return Files::Join(m_Path, relative);
}

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    Files::Replace(Path(relative), bytes).OrThrow();
    return Path(relative);
}

std::string TempFolder::Read(std::string_view relative) const {
    return *Files::Read(Path(relative));
}

} // namespace spire
