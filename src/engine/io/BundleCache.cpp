/*
 * Maps a key to one file, in a folder for each bundle name, so that the other copies of a bundle
 * are simply the file's neighbours.
 */
#include "engine/io/BundleCache.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/platform/Application.h"

#include <filesystem>

namespace spire::BundleCache {

std::string PathOf(const BundleCacheKey& key) {
    // Lower case comes first, so keys that differ only in letter case share a copy.
    return Format("{0}/cache/{1}/{2}", Application::DataFolder(), Md5(ToLower(key.name)),
                  key.hash.empty() ? ToText(key.version) : Md5(ToLower(key.hash)));
}

bool Has(const BundleCacheKey& key) {
    return Files::Exists(PathOf(key));
}

void KeepOnly(const BundleCacheKey& key) {
    const std::string kept = PathOf(key);
    std::error_code noFolder;
    // With an error code given, a folder that does not exist yields an empty range and does not
    // throw.
    for (const auto& copy : std::filesystem::directory_iterator(Files::FolderOf(kept), noFolder)) {
        if (copy.path() != kept)
            (void)Files::Remove(copy.path());
    }
}

} // namespace spire::BundleCache
