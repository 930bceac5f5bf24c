/*
 * Cooks the source of one bundle into a `BundleFile`: `Cook` looks up each child of the root in
 * the registry and lets the cooker found there add entries through `Add` or `AddXml`, which also
 * collects the dependencies. The registry is filled by `RegisterCooker` and `RegisterMainThread`
 * objects; cooking only reads it, so workers share it without a lock.
 */
#include "bake/Cooker.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Resources.h"

#include <algorithm>

namespace spire {
namespace {

struct Registry {
    std::map<std::string_view, void (*)(const Element&, BundleBuilder&)> cookers;
    std::set<std::string_view> mainThread;
};

// Built on first use, since registering objects in other source files may be constructed before
// this file's own statics.
Registry& GetRegistry() {
    static Registry s_Registry;
    return s_Registry;
}

} // namespace

std::string BundleBuilder::NameOf(const Element& element) const {
    // With the id "ui/theme" this gives "theme"; without a slash `npos + 1` wraps to 0 and the
    // whole id is taken.
    return element.Get("name", Id().substr(Id().rfind('/') + 1));
}

void BundleBuilder::Add(const Element& source, std::string_view name, std::string_view kind, std::string bytes) {
    // The kind is part of the key, so a name may occur once for each kind.
    if (!m_File.entries.emplace(Format("{0}.{1}", name, kind), std::move(bytes)).second)
        throw source.Error("the bundle has a {0} \"{1}\" already", kind, name);
}

void BundleBuilder::AddXml(const Element& element, std::string_view name, std::string_view kind) {
    ForEachReference(element, [&](const Element& user, const AssetReference& reference) {
        if (reference.bundle.empty() || reference.bundle == Id() || Resources::IsBuiltIn(reference.bundle))
            return;
        if (Resources::IsBuiltIn(Id()))
            throw user.Error("a built-in bundle cannot use {0}, which is not built in", reference.bundle);
        m_Dependencies.insert(reference.bundle);
    });
    Add(element, name, kind, element.ToXml());
}

BundleFolder& BundleBuilder::Baked() const {
    if (!m_Baked)
        Panic("only a cooker on the main thread can open baked bundles");
    return *m_Baked;
}

BundleFile BundleBuilder::Cook(const Element& root) && {
    for (const Element& asset : root.children) {
        const auto cooker = GetRegistry().cookers.find(asset.name);
        if (cooker == GetRegistry().cookers.end())
            throw asset.Error("is neither a kind of asset nor a macro");
        cooker->second(asset, *this);
    }
    // The set gives the dependencies sorted and without repeats, so their order does not hang on
    // where the source mentions them. The builder is spent after the move.
    m_File.dependencies.assign(m_Dependencies.begin(), m_Dependencies.end());
    return std::move(m_File);
}

RegisterCooker::RegisterCooker(std::string_view element, void (*cook)(const Element&, BundleBuilder&)) {
    GetRegistry().cookers[element] = cook;
}

RegisterMainThread::RegisterMainThread(std::string_view element) {
    GetRegistry().mainThread.insert(element);
}

bool NeedsMainThread(const Element& root) {
    return GetRegistry().mainThread.contains(root.name) || std::ranges::any_of(root.children, NeedsMainThread);
}

void ForEachReference(const Element& root, const std::function<void(const Element&, const AssetReference&)>& visit) {
    for (const Element::Attribute& attribute : root.attributes) {
        // An attribute may hold several references between commas; items that do not parse as one
        // are skipped.
        for (const std::string_view item : Split(attribute.value, ',')) {
            if (const auto reference = AssetReference::Parse(Trim(item)))
                visit(root, *reference);
        }
    }
    for (const Element& child : root.children)
        ForEachReference(child, visit);
}

} // namespace spire
