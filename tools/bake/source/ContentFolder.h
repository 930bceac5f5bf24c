// Reads the content folder, and tells what is to be made from it.
#pragma once

#include "engine/io/Element.h"

#include <map>

namespace spire {

struct BundleSource {
    std::string id;
    // Expanded. Its children are the assets.
    Element root;
};

// A file that is shipped as it is.
struct PlainFile {
    std::string from;
    // Within the shipped folder.
    std::string to;
    std::string where;
};

struct Content {
    // By id.
    std::map<std::string, BundleSource> bundles;
    std::vector<PlainFile> files;
};

// Throws a `Failure` that names file and line.
Content ReadContentFolder(const std::string& folder);

} // namespace spire
