// Things that are loaded from bundles, and the registry of their kinds.
#pragma once

#include "engine/io/Element.h"

#include <memory>

namespace spire {

class Bundle;

// Assets are shared: whoever shows one keeps it alive, whatever becomes of its bundle.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    std::string m_Name;
};

// What an asset is made from. Valid only during the load.
struct AssetSource {
    std::string_view bytes;
    std::string where;
    // Resolves the references in the asset.
    Bundle& bundle;

    Element Xml() const { return *Element::Parse(bytes, where); }
};

struct AssetKind {
    std::string_view name;
    std::shared_ptr<Asset> (*load)(const AssetSource&);
    bool standsAlone;

    // Null for a name that no class has registered.
    static const AssetKind* Find(std::string_view name);
    static void Register(const AssetKind& kind);
};

// Lets bundles hold a class that declares
//     static constexpr std::string_view kKind;              the extension of its entries
//     static std::shared_ptr<T> Load(const AssetSource&);   throws a `Failure` on bad bytes
// and, if its load refers to no other asset and may run on a worker, `static constexpr bool kStandsAlone = true`.
template <class T>
struct RegisterAsset {
    RegisterAsset() {
        AssetKind::Register({T::kKind,
                             [](const AssetSource& source) -> std::shared_ptr<Asset> {
            return T::Load(source); },
                             requires { requires T::kStandsAlone;
    }});
} // namespace spire
}
;

} // namespace spire
