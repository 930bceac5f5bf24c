/*
 * Joins relative paths to two folders fixed at compile time, and writes and reads the files of a
 * temporary folder, where a failed write throws at once.
 */
#include "support/Paths.h"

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

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    Files::Replace(Path(relative), bytes).OrThrow();
    return Path(relative);
}

std::string TempFolder::Read(std::string_view relative) const {
    return *Files::Read(Path(relative));
}

} // namespace spire
