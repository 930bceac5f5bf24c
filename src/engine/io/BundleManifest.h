// The list of all bundles, with the checksum and the direct dependencies of each.
#pragma once

#include "engine/io/Asset.h"

#include <map>

namespace spire {

class BundleManifest : public Asset {
public:
    static constexpr std::string_view kKind = "manifest";

    struct Entry {
        std::string hash;
        std::vector<std::string> dependencies;
    };

    // Refuses dependencies that run in a circle: such bundles would wait for each other for ever.
    static std::shared_ptr<BundleManifest> Load(const AssetSource& source);
    Element ToElement() const;

    // Names are those of the files, in either letter case. One that is not listed has an empty entry.
    const Entry& Find(std::string_view bundle) const;
    void Add(std::string_view bundle, Entry entry);

private:
    std::map<std::string, Entry> m_Entries;
};

} // namespace spire
