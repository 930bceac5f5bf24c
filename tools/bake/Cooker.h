// Cookers turn the elements of a bundle's source into its entries.
#pragma once

#include "engine/io/Bundle.h"

#include <functional>
#include <set>

namespace spire {

class BundleBuilder {
public:
    // `baked` is given only on the main thread.
    BundleBuilder(std::string id, BundleFolder* baked) : m_File{std::move(id)}, m_Baked(baked) {}

    const std::string& Id() const { return m_File.id; }
    // The element's "name", or else the name of the bundle's file.
    std::string NameOf(const Element& element) const;

    // `source` is blamed when the name is taken.
    void Add(const Element& source, std::string_view name, std::string_view kind, std::string bytes);
    // The bundles that the element refers to become dependencies.
    void AddXml(const Element& element, std::string_view name, std::string_view kind);

    // The bundles that this one's source refers to, already baked. Only for elements that are `RegisterMainThread`.
    BundleFolder& Baked() const;

    // Cooks every asset of a <bundle>.
    BundleFile Cook(const Element& root) &&;

private:
    BundleFile m_File;
    BundleFolder* m_Baked;
    std::set<std::string> m_Dependencies;
};

// Names the function that cooks the children of a <bundle> that are called `element`. It throws a `Failure` on a bad
// source, gives the same bytes for the same one, and runs on a worker beside other cookers.
struct RegisterCooker {
    RegisterCooker(std::string_view element, void (*cook)(const Element&, BundleBuilder&));
};

// A bundle with such an element anywhere in it is cooked last and on the main thread, where a headless engine runs.
struct RegisterMainThread {
    explicit RegisterMainThread(std::string_view element);
};

bool NeedsMainThread(const Element& root);

// Calls `visit` with every "@" reference in the attributes of `root` and below.
void ForEachReference(const Element& root, const std::function<void(const Element&, const AssetReference&)>& visit);

} // namespace spire
