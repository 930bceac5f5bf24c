/*
 * Resolves names against one folder, for plain files and bundles alike. The bundle folder is
 * created on the first call to Bundles and dropped by SetFolder, so a reference to it must not be
 * kept across that call.
 */
#include "engine/io/Resources.h"

#include "engine/core/Statics.h"
#include "engine/io/Files.h"

namespace spire {
namespace {

std::string s_Folder;
std::optional<BundleFolder> s_Bundles;

const ResetAfterRun s_Reset([] { Resources::SetFolder(""); });

} // namespace

void Resources::SetFolder(std::string folder) {
    s_Folder = std::move(folder);
    s_Bundles.reset();
}

std::string Resources::Path(std::string_view name) {
    return Files::Join(s_Folder, name);
}

Result<std::string> Resources::ReadText(std::string_view name) {
    return Files::Read(Path(name));
}

BundleFolder& Resources::Bundles() {
    if (!s_Bundles)
        s_Bundles.emplace(s_Folder, std::string(kBundleSuffix));
    return *s_Bundles;
}

} // namespace spire
