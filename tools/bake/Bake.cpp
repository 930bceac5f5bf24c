/*
 * Bakes a content folder into the shipped folder, cooking only the bundles whose recipe has
 * changed, and then tries the result with the game's own loaders. `Bake` runs one `Baker` and
 * turns a thrown `Failure` into its status. The sources are read once into `m_Content`, and the
 * outputs go through `m_Out`, whose `Made` list later supplies the manifest's checksums, the file
 * list and the names that `RemoveLeftovers` spares. Hence the fixed order in `Run`: check, cook,
 * manifest, load, update files, cleanup.
 */
#include "bake/Bake.h"

#include "assets/update/PatchCommon.h"
#include "bake/Cooker.h"
#include "bake/ShippedFolder.h"
#include "bake/ShippedLayout.h"
#include "bake/checks/ContentChecks.h"
#include "bake/source/ContentFolder.h"
#include "engine/Engine.h"
#include "engine/io/BundleManifest.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/Url.h"
#include "engine/ui/text/Fonts.h"

#include <atomic>
#include <future>
#include <thread>

namespace spire {
namespace {

using namespace ShippedLayout;

// Throws the failure of the lowest index, whichever thread met it first.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    // Each task stores its exception in its future, so the other items still run after a failure.
    // All tasks exist before the first thread starts, since a growing vector would move them.
    std::vector<std::packaged_task<void()>> tasks;
    std::vector<std::future<void>> results;
    for (size_t i = 0; i < count; ++i)
        results.push_back(tasks.emplace_back([&work, i] { work(i); }).get_future());

    std::atomic<size_t> next = 0;
    // `hardware_concurrency` may return 0, hence the floor of 1. With 3 items on 8 cores this
    // starts 3 workers, with no items it starts none.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i; (i = next++) < count;)
                tasks[i]();
        });
    }
    // Destroying a `jthread` joins it, so every task has run before `get` rethrows and the locals
    // that the workers use go away.
    workers.clear();
    for (std::future<void>& result : results)
        result.get();
}

// The shipped record, which is also the server's when the output is a patch. Its addresses are the game's only way to
// its server, so a mistyped one fails here and not in a player's hands.
VersionConfig VersionRecord(const BakeOptions& options) {
    VersionConfig record;
    record.m_AppVersion = options.appVersion;
    record.m_ResVersion = options.resVersion;
    record.m_ServerConfigUrl = options.serverConfigUrl;
    record.m_PatchUrl = options.patchUrl;
    record.m_AppDownloadUrl = options.appDownloadUrl;
    const std::pair<std::string_view, const std::string&> addresses[] = {
        {"--serverconfig-url", record.m_ServerConfigUrl},
        {"--patch-url", record.m_PatchUrl},
        {"--appdownload-url", record.m_AppDownloadUrl}};
    for (const auto& [option, address] : addresses) {
        if (!address.empty() && !IsHttpAddress(address))
            throw Failure("{0}: \"{1}\" is no http or https address", option, address);
        if (address.find_first_of(", \t\r\n") != std::string::npos)
            throw Failure("{0}: \"{1}\" cannot stand in the version record", option, address);
    }
    if (!record.m_ServerConfigUrl.empty() && record.m_PatchUrl.empty())
        throw Failure("--serverconfig-url needs a --patch-url to fetch the patches from");
    if (record.m_AppVersion < 1 || record.m_ResVersion < 1)
        throw Failure("the versions count from 1");
    return record;
}

class Baker {
public:
    explicit Baker(const BakeOptions& options)
        : m_Options(options),
          m_Content(ReadContentFolder(options.content)),
          m_Out(options.out),
          m_Engine({.resourcesFolder = m_Out.PathOf(kResources), .seed = 0, .clock = &m_Clock, .headless = true}) {}

    // The version record is made here just for its checks, so that a bad option fails before any
    // bundle is cooked; `WriteUpdateFiles` makes it again at the end.
    void Run() {
        (void)VersionRecord(m_Options);
        CheckReferences();
        CopyFiles();
        CookBundles();
        WriteManifest();
        LoadEverything();
        CheckContent(
            m_Options.content, m_Content,
            {.hasAsset = [this](const std::string& bundle, std::string_view asset) { return HasAsset(bundle, asset); },
             .hasGlyph = ShipsFonts() ? HasGlyph : CookedContent{}.hasGlyph});
        WriteUpdateFiles();
        m_Out.RemoveLeftovers();
    }

private:
    // Refers into `m_Content`, which does not change and outlives the orders.
    struct Order {
        const BundleSource& source;
        std::string recipe;
    };

    // Must run before `CookBundles`, where `AddIngredients` looks references up with `at`: its
    // `out_of_range` would pass by the `Failure` handler in `Bake`.
    void CheckReferences() const {
        for (const auto& [id, source] : m_Content.bundles) {
            ForEachReference(source.root, [&](const Element& user, const AssetReference& reference) {
                if (!reference.bundle.empty() && !m_Content.bundles.contains(reference.bundle))
                    throw user.Error("there is no bundle {0}", reference.bundle);
            });
        }
    }

    void CopyFiles() {
        for (const PlainFile& file : m_Content.files) {
            const auto bytes = Files::Read(file.from);
            if (!bytes)
                throw Failure("{0}: {1}", file.where, bytes.Error());
            m_Out.Update(file.to, *bytes);
        }
    }

    // What is drawn by the engine also depends on every bundle that the drawing loads.
    void AddIngredients(const BundleSource& source, bool withReferences, std::set<std::string>& seen,
                        std::string& ingredients) const {
        // `seen` ends cycles and repeats: when two bundles refer to each other, the XML of each
        // goes in once.
        if (!seen.insert(source.id).second)
            return;
        ingredients += source.root.ToXml();
        // A bundle cooked on a worker has only its own XML as ingredient, so a change to a bundle
        // that it refers to does not cook it again.
        ForEachReference(source.root, [&](const Element&, const AssetReference& reference) {
            if (withReferences && !reference.bundle.empty())
                AddIngredients(m_Content.bundles.at(reference.bundle), true, seen, ingredients);
        });
    }

    void CookBundles() {
        std::vector<Order> anywhere, onMainThread;
        for (const auto& [id, source] : m_Content.bundles) {
            const bool needsMainThread = NeedsMainThread(source.root);
            std::set<std::string> seen;
            std::string ingredients(CookerChecksum());
            AddIngredients(source, needsMainThread, seen, ingredients);
            if (const std::string recipe = Md5(ingredients); !m_Out.Keep(BundlePath(id), recipe))
                (needsMainThread ? onMainThread : anywhere).push_back({source, recipe});
        }

        std::mutex progress;
        size_t done = 0;
        // Runs on several threads at once. Only the progress part is locked, which keeps `done`
        // rising by one from call to call.
        const auto cook = [&](const Order& order, BundleFolder* baked) {
            const auto& [id, root] = order.source;
            m_Out.Write(BundlePath(id), order.recipe, BundleBuilder(id, baked).Cook(root).Pack());
            if (const std::lock_guard lock(progress); m_Options.onProgress)
                m_Options.onProgress(++done, anywhere.size() + onMainThread.size(), id);
        };
        // Returns only when all workers are done, so the bundles cooked below find these on disk.
        // If one of them failed, this throws and none of the main thread's are begun.
        ForEachInParallel(anywhere.size(), [&](size_t i) { cook(anywhere[i], nullptr); });
        for (const Order& order : onMainThread) {
            BundleFolder baked = BakedBundles();
            cook(order, &baked);
        }
    }

    BundleFolder BakedBundles() const { return {m_Out.PathOf(kBundles), std::string(kBundleSuffix)}; }

    void WriteManifest() {
        BundleManifest manifest;
        for (const auto& [id, source] : m_Content.bundles) {
            if (Resources::IsBuiltIn(id))
                continue;
            // `at` finds each bundle, since `CookBundles` has either kept or written it. The
            // dependencies come from the baked file, where `BundleBuilder` recorded them.
            BundleManifest::Entry entry{m_Out.Made().at(BundlePath(id)).md5};
            for (const std::string& dependency : (*m_Baked.Open(id))->File().dependencies)
                entry.dependencies.push_back(BundleName(dependency));
            manifest.Add(BundleName(id), std::move(entry));
        }
        BundleFile file{std::string(kManifestBundle)};
        file.entries[Format("{0}.{1}", kManifestAsset, BundleManifest::kKind)] = manifest.ToElement().ToXml();
        m_Out.Update(BundlePath(kManifestBundle), file.Pack());
    }

    // The game's own loaders are the judge of fields, classes and references.
    void LoadEverything() {
        Resources::SetFolder(m_Out.PathOf(kResources));
        std::vector<std::shared_ptr<Bundle>> bundles{*m_Baked.Open(std::string(kManifestBundle))};
        for (const auto& [id, source] : m_Content.bundles)
            bundles.push_back(*BundlesOf(id).Open(id));

        ForEachInParallel(bundles.size(), [&](size_t i) { bundles[i]->DecodeAhead(); });
        for (const auto& bundle : bundles) {
            for (const auto& [entry, bytes] : bundle->File().entries) {
                // The kind follows the last dot: "menu.shop.template" splits into the name
                // "menu.shop" and the kind "template".
                const size_t dot = entry.rfind('.');
                *bundle->Load(entry.substr(dot + 1), entry.substr(0, dot));
            }
        }
    }

    // The entries are sorted, so the first key not below the prefix decides. For "coin" the prefix
    // is "coin.", which "coin.sprite" meets and "coins.sprite" does not; the kind is not looked
    // at.
    bool HasAsset(const std::string& bundle, std::string_view asset) {
        const std::string prefix = Format("{0}.", asset);
        const auto& entries = (*BundlesOf(bundle).Open(bundle))->File().entries;
        const auto named = entries.lower_bound(prefix);
        return named != entries.end() && named->first.starts_with(prefix);
    }

    // A content folder of templates alone has no texts to draw.
    bool ShipsFonts() const { return Files::Exists(Files::Join(m_Out.PathOf(kResources), "fonts")); }

    // In the faces that the game picks for each language.
    static bool HasGlyph(char32_t character, int language) {
        // This changes the shared `Fonts`, and nothing here sets the face back, so each lookup
        // sets its own first. Languages other than 2 and 3 get the Chinese face.
        Fonts::GetInstance().SetCjkFace(language == 2   ? CjkFace::Japanese
                                        : language == 3 ? CjkFace::Korean
                                                        : CjkFace::Chinese);
        const Font* font = Fonts::GetInstance().For(character);
        return font && font->Has(character);
    }

    BundleFolder& BundlesOf(const std::string& id) { return Resources::IsBuiltIn(id) ? Resources::Bundles() : m_Baked; }

    void WriteUpdateFiles() {
        std::string list;
        // Runs before the list and the version record are themselves updated, so neither is in the
        // list. Files under `kResources` are left out too; a line holds name, md5 and size.
        for (const auto& [name, file] : m_Out.Made()) {
            if (!name.starts_with(kResources))
                list += Format("{0},{1},{2}\n", name, file.md5, file.size);
        }
        m_Out.Update(std::string(kFileList), list);
        m_Out.Update(std::string(kVersionRecord), VersionRecord(m_Options).ToText());
    }

    const BakeOptions& m_Options;
    const Content m_Content;
    // The order of these members matters: `m_Out` comes before the engine and `m_Baked`, which
    // take their paths from it, and `m_Clock` before the engine, which gets its address.
    ShippedFolder m_Out;
    VirtualClock m_Clock{0};
    Engine m_Engine;
    BundleFolder m_Baked = BakedBundles();
};

} // namespace

Status Bake(const BakeOptions& options) {
    try {
        Baker(options).Run();
        return {};
    } catch (const Failure& failure) {
        return failure;
    }
}

} // namespace spire
