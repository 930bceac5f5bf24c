// A bundle as it lies on disk: a zip archive of entries named "<asset>.<kind>". Safe to use on any thread.
#pragma once

#include "engine/core/Result.h"

#include <map>
#include <vector>

namespace spire {

struct BundleFile {
    // The name by which references know the bundle, such as "texture_set/theme".
    std::string id;
    // The ids of the bundles that its assets refer to.
    std::vector<std::string> dependencies;
    std::map<std::string, std::string, std::less<>> entries;

    // `where` names the bytes in errors.
    static Result<BundleFile> Unpack(std::string_view bytes, std::string_view where);
    // The same contents always give the same bytes.
    std::string Pack() const;
};

} // namespace spire
