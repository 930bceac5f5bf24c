/*
 * Opens bundle files, makes their assets when first asked for, and follows references from one
 * bundle to another. `Bundle::Load` makes and keeps an asset; while it is being made, its loader
 * may call `Resolve`, which picks the right bundle and ends in that bundle's `Load`. Bundles find
 * each other through one list for the whole process, which `Mount` adds to and the destructor
 * removes from. That list has no lock of its own.
 */
#include "engine/io/Bundle.h"

#include "engine/io/Files.h"
#include "engine/io/Resources.h"

#include <algorithm>

namespace spire {
namespace {

std::vector<Bundle*>& Mounted() {
    // Never freed: statics that hold bundles may be destroyed after this one would be.
    static auto* s_Mounted = new std::vector<Bundle*>();
    return *s_Mounted;
}

} // namespace

std::optional<AssetReference> AssetReference::Parse(std::string_view text) {
    if (!text.starts_with('@'))
        return std::nullopt;
    text.remove_prefix(1);
    const size_t colon = text.find(':');
    // Without a colon the asset is what follows the last slash: "@ui/theme" gives the bundle
    // "ui/theme" and the asset "theme". For "@theme" `rfind` gives `npos`, and adding 1 wraps to
    // 0, so the whole text is taken.
    const std::string_view asset = text.substr((colon == text.npos ? text.rfind('/') : colon) + 1);
    if (asset.empty())
        return std::nullopt;
    return AssetReference{std::string(text.substr(0, colon)), std::string(asset)};
}

Bundle::~Bundle() {
    if (m_Mounted)
        std::erase(Mounted(), this);
}

Result<std::shared_ptr<Bundle>> Bundle::Open(const std::string& path) {
    try {
        auto bundle = std::make_shared<Bundle>(*BundleFile::Unpack(*Files::Read(path), path));
        bundle->Mount();
        return bundle;
    } catch (const Failure& failure) {
        return failure;
    }
}

void Bundle::DecodeAhead() {
    for (const auto& [entry, bytes] : m_File.entries) {
        const size_t dot = entry.rfind('.');
        // A damaged asset is reported to whoever asks for it.
        if (const AssetKind* kind = AssetKind::Find(entry.substr(dot + 1)); kind && kind->standsAlone)
            (void)Load(kind->name, entry.substr(0, dot));
    }
}

void Bundle::Mount() {
    // A second call changes nothing, so the bundle is listed once.
    if (!std::exchange(m_Mounted, true))
        Mounted().push_back(this);
}

Result<std::shared_ptr<Asset>> Bundle::Load(std::string_view kind, std::string_view name) {
    const std::string entry = Format("{0}.{1}", name, kind);
    const auto bytes = m_File.entries.find(entry);
    const AssetKind* assetKind = AssetKind::Find(kind);
    if (bytes == m_File.entries.end() || !assetKind)
        return Failure("the bundle {0} has no {1} \"{2}\"", m_File.id, kind, name);

    // The empty slot marks the asset as being made. Loading others meanwhile may add entries, but
    // `slot` stays valid, as a map does not move its elements.
    const auto [slot, isNew] = m_Assets.try_emplace(entry);
    if (slot->second)
        return slot->second;
    const std::string where = Format("{0}:{1}", m_File.id, entry);
    // A slot that is there but still null belongs to a `Load` further up the call stack, so the
    // asset has led back to itself.
    if (!isNew)
        return Failure("{0} refers to itself", where);
    try {
        slot->second = assetKind->load({bytes->second, where, *this});
        if (slot->second->Name().empty())
            slot->second->SetName(std::string(name));
        return slot->second;
    } catch (const Failure& failure) {
        // Without this the null slot would stay, and the next request would be told of a circle in
        // place of the real error.
        m_Assets.erase(slot);
        return Failure("{0} (in {1})", failure.what(), where);
    }
}

Result<std::shared_ptr<Asset>> Bundle::Resolve(std::string_view kind, std::string_view reference) {
    const auto target = AssetReference::Parse(reference);
    if (!target)
        return Failure("\"{0}\" is not a reference such as @bundle:asset", reference);
    // Settled before the list is searched, so a bundle can resolve its own assets before it is
    // mounted.
    if (target->bundle.empty() || target->bundle == m_File.id)
        return Load(kind, target->asset);

    if (Resources::IsBuiltIn(target->bundle)) {
        const auto builtIn = Resources::Bundles().Open(target->bundle);
        return builtIn ? (*builtIn)->Load(kind, target->asset) : Failure(builtIn.Error());
    }
    const auto found = std::ranges::find(Mounted(), target->bundle, [](Bundle* bundle) { return bundle->m_File.id; });
    if (found == Mounted().end())
        return Failure("the bundle {0} is not loaded", target->bundle);
    return (*found)->Load(kind, target->asset);
}

Result<std::shared_ptr<Bundle>> BundleFolder::Open(const std::string& id) {
    if (const auto found = m_Bundles.find(id); found != m_Bundles.end())
        return found->second;
    auto bundle = Bundle::Open(Files::Join(m_Path, id + m_Suffix));
    if (!bundle)
        return bundle;
    // Entered before its dependencies are opened, so a circle among them ends at the lookup above
    // and does not recurse for ever.
    m_Bundles[id] = *bundle;
    for (const std::string& dependency : (*bundle)->File().dependencies) {
        if (auto opened = Open(dependency); !opened)
            return opened;
    }
    return bundle;
}

} // namespace spire
