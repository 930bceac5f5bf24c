// Where tests find the checkout, the built programs and a folder of their own.
#pragma once

#include "engine/io/Files.h"

namespace spire {

std::string SourcePath(std::string_view relative);
// A program of the same build as the test.
std::string ProgramPath(std::string_view name);
// The baked content, as `--assets` takes it.
std::string AssetsFolder();

class TempFolder : public Files::TempFolder {
public:
    // Returns the file's path.
    std::string Write(std::string_view relative, std::string_view bytes) const;
    std::string Read(std::string_view relative) const;
};

} // namespace spire
