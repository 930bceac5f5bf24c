/*
 * Keeps the asset kinds in a map that is built on first use, so statics in other files can
 * register before `main` in whatever order they run.
 */
#include "engine/io/Asset.h"

#include <map>

namespace spire {
namespace {

std::map<std::string_view, AssetKind>& Kinds() {
    static std::map<std::string_view, AssetKind> s_Kinds;
    return s_Kinds;
}

} // namespace

const AssetKind* AssetKind::Find(std::string_view name) {
    const auto found = Kinds().find(name);
    return found == Kinds().end() ? nullptr : &found->second;
}

void AssetKind::Register(const AssetKind& kind) {
    // The first kind under a name stays, because `emplace` ignores a later one.
    Kinds().emplace(kind.name, kind);
}

} // namespace spire
