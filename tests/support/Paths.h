// Where tests find the checkout, the built programs and a folder of their own.
#pragma once

#include <string>
#include <string_view>

namespace spire {

std::string SourcePath(std::string_view relative);
// A program of the same build as the test.
std::string ProgramPath(std::string_view name);
// The baked content, as `--assets` takes it.
std::string AssetsFolder();

// An empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_Path; }
    std::string Path(std::string_view relative) const;
    // Returns the file's path.
    std::string Write(std::string_view relative, std::string_view bytes) const;
    std::string Read(std::string_view relative) const;

private:
    std::string m_Path;
};

} // namespace spire
