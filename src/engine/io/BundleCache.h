// Copies of fetched bundles in the data folder, kept by name and by version or content hash.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace spire {

struct BundleCacheKey {
    std::string name;
    // The MD5 of the bundle's bytes. Where it is empty, the version tells the copies apart.
    std::string hash;
    uint32_t version = 0;
};

namespace BundleCache {

// Always inside the cache, whatever the key says.
std::string PathOf(const BundleCacheKey& key);
bool Has(const BundleCacheKey& key);
// Drops every other copy of that name.
void KeepOnly(const BundleCacheKey& key);

} // namespace BundleCache
} // namespace spire
