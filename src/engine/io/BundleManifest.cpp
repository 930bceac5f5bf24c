/*
 * Reads the list of bundles from XML, writes it back and looks bundles up by name. Keys are put in
 * lower case by `Add` and again by `Find`, while the names of dependencies keep their spelling and
 * are lowered when compared. `Load` fills the whole map before it looks for circles, because a
 * bundle may depend on one that is listed later.
 */
#include "engine/io/BundleManifest.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <set>

namespace spire {
namespace {

const RegisterAsset<BundleManifest> s_Manifest;

// Settles bundles whose dependencies are settled until none is left. What never settles hangs on a circle.
void RefuseCircles(const std::map<std::string, BundleManifest::Entry>& entries) {
    std::set<std::string> open;
    for (const auto& [name, entry] : entries)
        open.insert(name);
    const auto isSettled = [&](const std::string& name) {
        // A dependency that has no entry of its own is not in `open`, so it counts as settled.
        return std::ranges::none_of(entries.at(name).dependencies,
                                    [&](const std::string& dependency) { return open.contains(ToLower(dependency)); });
    };
    // If a needs b and b needs nothing, the first pass removes b, the second a, and the third
    // removes none and ends the loop.
    while (std::erase_if(open, isSettled) > 0) {
    }
    if (!open.empty())
        throw Failure("the dependencies of these bundles run in a circle: {0}", Join(open, ", "));
}

} // namespace

std::shared_ptr<BundleManifest> BundleManifest::Load(const AssetSource& source) {
    auto manifest = std::make_shared<BundleManifest>();
    for (const Element& bundle : source.Xml().children) {
        Entry entry{bundle.Require("hash")};
        for (const Element& dependency : bundle.children)
            entry.dependencies.push_back(dependency.Require("name"));
        manifest->Add(bundle.Require("name"), std::move(entry));
    }
    RefuseCircles(manifest->m_Entries);
    return manifest;
}

Element BundleManifest::ToElement() const {
    Element manifest{"manifest"};
    for (const auto& [name, entry] : m_Entries) {
        Element& bundle = manifest.children.emplace_back(Element{"bundle", {{"name", name}, {"hash", entry.hash}}});
        for (const std::string& dependency : entry.dependencies)
            bundle.children.push_back({"needs", {{"name", dependency}}});
    }
    return manifest;
}

const BundleManifest::Entry& BundleManifest::Find(std::string_view bundle) const {
    // Shared by all unlisted names, so the returned reference outlives the call.
    static const Entry s_Unlisted;
    const auto found = m_Entries.find(ToLower(bundle));
    return found == m_Entries.end() ? s_Unlisted : found->second;
}

void BundleManifest::Add(std::string_view bundle, Entry entry) {
    // A name that is added again replaces its earlier entry.
    m_Entries[ToLower(bundle)] = std::move(entry);
}

} // namespace spire
