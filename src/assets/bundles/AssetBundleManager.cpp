/*
 * Keeps bundles loaded by reference count, along with the bundles they depend on. Initialize has
 * to obtain a manifest first; until then GetBundle answers null. GetBundle serves a loaded bundle
 * at once, joins a download in progress, or gets the dependencies and then the bundle.
 * OnDownloadComplete moves the entry from downloadsInProgress to activeBundles and calls everyone
 * who waited, and UnloadBundle releases the dependencies once the count is used up. Bundle names
 * are lower-cased before they serve as keys in either map.
 */
#include "assets/bundles/AssetBundleManager.h"

#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace spire::AssetBundles {
namespace {

constexpr std::string_view kManifestAsset = "assetbundlemanifest";

const ResetAfterRun s_Reset([] { AssetBundleManager::debugLoggingEnabled = true; });

// A bundle that holds no readable manifest is as good as none.
std::shared_ptr<BundleManifest> ManifestIn(const std::shared_ptr<Bundle>& bundle) {
    if (!bundle)
        return nullptr;
    const auto manifest = bundle->Load<BundleManifest>(kManifestAsset);
    if (!manifest)
        Log::Error(manifest.Error());
    return manifest ? *manifest : nullptr;
}

bool LoadScene(Bundle& bundle, std::string_view name) {
    const auto scene = bundle.Load<Template>(name);
    if (scene)
        Scene::Load(**scene);
    else
        Log::Error(scene.Error());
    return static_cast<bool>(scene);
}

} // namespace

AssetBundleManager& AssetBundleManager::SetBaseUri(std::span<const std::string> uris) {
    if (baseUri.empty())
        Debug("Setting base uri to [{0}].", Join(uris, ","));
    else
        Log::Warning("Overriding base uri from [{0}] to [{1}].", Join(baseUri, ","), Join(uris, ","));
    baseUri.clear();
    for (const std::string& uri : uris)
        baseUri.push_back(Files::Join(uri, ""));
    return *this;
}

AssetBundleManager& AssetBundleManager::DisableDebugLogging(bool disable) {
    debugLoggingEnabled = !disable;
    return *this;
}

void AssetBundleManager::Initialize(const std::string& manifestName, bool getFreshManifest,
                                    std::function<void(bool)> onComplete) {
    // GetManifestInternal reads the first and the last root, which an empty list does not have.
    if (baseUri.empty())
        return Log::Error("You need to set the base uri before you can initialize.");
    GetManifest(manifestName, getFreshManifest,
                [onComplete = std::move(onComplete)](const auto& bundle) { onComplete(bundle != nullptr); });
}

bool AssetBundleManager::JoinDownload(std::string_view key, BundleCallback onComplete) {
    // The first caller creates the entry and gets false, which means it must start the download;
    // later ones get true and just wait. References ends up as the number of callers, and
    // OnDownloadComplete makes it the bundle's count.
    DownloadInProgressContainer& download = downloadsInProgress[ToLower(key)];
    download.OnComplete.Add(std::move(onComplete));
    return download.References++ > 0;
}

void AssetBundleManager::GetManifest(const std::string& manifestName, bool getFreshManifest,
                                     BundleCallback onComplete) {
    if (JoinDownload(MANIFEST_DOWNLOAD_IN_PROGRESS_KEY, std::move(onComplete)))
        return;
    PrimaryManifest = PrimaryManifestType::Remote;

    uint32_t version = 1;
    if (getFreshManifest) {
        // With 4 stored the search starts at 5 and passes over versions that are in the cache, so
        // that an old cached manifest cannot answer a request for a fresh one.
        version += static_cast<uint32_t>(Preferences::GetInt(MANIFEST_PREFERENCE_KEY));
        while (BundleCache::Has({.name = manifestName, .version = version}))
            ++version;
    }
    GetManifestInternal(manifestName, version, 0);
}

void AssetBundleManager::GetManifestInternal(const std::string& manifestName, uint32_t version, size_t uriIndex) {
    // A failure leads first to the next uriIndex, then once to the version before, which may still
    // be cached from an earlier run, and then to giving up. With two roots and version 5 the tries
    // are 5 at index 0, 5 at index 1 and 4 at index 1. Version 1 gives up after its first try.
    const auto onArrival = [=, this](const std::shared_ptr<Bundle>& bundle) {
        if (ManifestIn(bundle)) {
            OnManifestComplete(manifestName, version, bundle);
        } else if (version > 1 && uriIndex + 1 < baseUri.size()) {
            Debug("Unable to download manifest from [{0}], attempting [{1}]", baseUri[uriIndex], baseUri[uriIndex + 1]);
            GetManifestInternal(manifestName, version, uriIndex + 1);
        } else if (version > 1 && PrimaryManifest != PrimaryManifestType::RemoteCached) {
            PrimaryManifest = PrimaryManifestType::RemoteCached;
            Debug("Unable to download manifest, attempting to use one previously downloaded (version [{0}]).", version);
            GetManifestInternal(manifestName, version - 1, uriIndex);
        } else {
            OnManifestComplete(manifestName, version, nullptr);
        }
    };
    // Each try gets a new downloader, with caching enabled and an empty queue. This can run inside
    // a callback of the one being replaced, which stays alive through the pointer its coroutine
    // holds.
    handler = std::make_shared<AssetBundleDownloader>(baseUri.front(), baseUri.back());
    handler->Handle({.BundleName = manifestName, .Version = version, .OnComplete = Guarded(m_Lifetime, onArrival)});
}

void AssetBundleManager::OnManifestComplete(const std::string& manifestName, uint32_t version,
                                            const std::shared_ptr<Bundle>& bundle) {
    if (bundle) {
        Manifest = ManifestIn(bundle);
        // Stored only for a manifest that could be read, so the next start counts from a version
        // that worked and can step back to it.
        Preferences::SetInt(MANIFEST_PREFERENCE_KEY, static_cast<int>(version));
        BundleCache::KeepOnly({.name = manifestName, .version = version});
    } else {
        Log::Error("AssetBundleManifest not found.");
    }
    // A manifest from an earlier call survives a failed refresh, and the manager then stays
    // initialized.
    Initialized = Manifest != nullptr;
    if (!Initialized)
        PrimaryManifest = PrimaryManifestType::None;
    // The entry leaves the map before the callbacks run, so one of them may ask for the manifest
    // again and start a new download. The extracted node lives until the end of the statement,
    // which keeps the callbacks alive during their call. JoinDownload lower-cases the key and this
    // line does not, so the constant has to be in lower case.
    downloadsInProgress.extract(std::string(MANIFEST_DOWNLOAD_IN_PROGRESS_KEY)).mapped().OnComplete(bundle);
}

void AssetBundleManager::GetBundle(const std::string& bundleName, BundleCallback onComplete,
                                   DownloadSettings settings) {
    if (!Initialized) {
        Log::Error("AssetBundleManager must be initialized before you can get a bundle.");
        return onComplete(nullptr);
    }
    const std::string name = ToLower(bundleName);
    if (const auto active = activeBundles.find(name); active != activeBundles.end()) {
        // Counted before the callback, which may already call UnloadBundle for this name.
        ++active->second.References;
        // A copy, because the callback may let go of the entry.
        return onComplete(std::shared_ptr(active->second.AssetBundle));
    }
    if (JoinDownload(name, std::move(onComplete)))
        return;

    const BundleManifest::Entry& entry = Manifest->Find(name);
    const AssetBundleDownloadCommand command{
        .BundleName = name,
        .Hash = settings == DownloadSettings::UseCacheIfAvailable ? entry.hash : "",
        .OnComplete = Guarded(m_Lifetime, std::bind_front(&AssetBundleManager::OnDownloadComplete, this, name))};

    // The loop holds one count of its own, so that the command leaves once, after the last dependency.
    const auto missing = std::make_shared<size_t>(entry.dependencies.size() + 1);
    // The argument is ignored, so a dependency that failed counts down as well and the bundle
    // itself is still requested.
    const auto countDown = [this, command, missing](const std::shared_ptr<Bundle>&) {
        if (--*missing == 0)
            handler->Handle(command);
    };
    for (const std::string& dependency : entry.dependencies)
        GetBundle(dependency, countDown);
    // With two dependencies the count starts at 3. If both are loaded already, the loop brings it
    // down to 1 and this call sends the command; with none it goes from 1 to 0 here.
    countDown(nullptr);
}

void AssetBundleManager::OnDownloadComplete(const std::string& bundleName, const std::shared_ptr<Bundle>& bundle) {
    // Taken out before the callbacks run, so that one asking for the same bundle again finds it
    // active and does not join a finished download.
    const DownloadInProgressContainer download = std::move(downloadsInProgress.extract(bundleName).mapped());
    // Everyone who joined is counted at once: three requests give a count of 3 and need three
    // unloads. A failed download is entered too, with a null bundle, so later requests get null
    // without a new download until the count is used up.
    const auto [active, isNew] = activeBundles.try_emplace(
        bundleName, AssetBundleContainer{bundle, download.References, Manifest->Find(bundleName).dependencies});
    if (!isNew) {
        Log::Warning("Attempted to activate a bundle that was already active.  Not sure how this happened, attempting "
                     "to fail gracefully.");
        ++active->second.References;
    }
    download.OnComplete(bundle);
}

std::shared_ptr<const AssetBundleAsync> AssetBundleManager::GetBundleAsync(const std::string& bundleName) {
    const auto request = std::make_shared<AssetBundleAsync>();
    // The callback shares the request and may run within this call or frames later, so callers
    // poll IsDone. The values set are the bundle, done and failed.
    GetBundle(bundleName, [request](const auto& bundle) { *request = {bundle, true, !bundle}; });
    return request;
}

std::shared_ptr<const AssetBundleAsync> AssetBundleManager::LoadLevelAsync(const std::string& bundleName,
                                                                           const std::string& levelName) {
    const auto request = std::make_shared<AssetBundleAsync>();
    // The scene is loaded before the request is assigned, so whoever sees IsDone finds the scene
    // already in place or Failed set.
    GetBundle(bundleName, [=](const std::shared_ptr<Bundle>& bundle) {
        *request = {bundle, true, !bundle || !LoadScene(*bundle, levelName)};
        if (request->Failed)
            Log::Error("Error while loading the scene {0} from {1}", levelName, bundleName);
    });
    return request;
}

void AssetBundleManager::UnloadBundle(const std::string& bundleName, bool force) {
    const auto active = activeBundles.find(ToLower(bundleName));
    // Without force, only the release that uses up the count goes on. With force the count is
    // ignored, and the dependencies go as well, whoever else still uses them.
    if (active == activeBundles.end() || (!force && --active->second.References > 0))
        return;
    // Moved out of the map so that the dependency list outlives the entry. GetBundle took one
    // reference on each dependency when this bundle was fetched, and the loop returns exactly
    // those; the hold on the bundle itself ends last.
    const AssetBundleContainer unloaded = std::move(activeBundles.extract(active).mapped());
    for (const std::string& dependency : unloaded.Dependencies)
        UnloadBundle(dependency, force);
}

// A bundle that is still downloading counts as 0, since its callers are kept in
// downloadsInProgress until it arrives.
int AssetBundleManager::ReferencesOf(const std::string& bundleName) const {
    const auto active = activeBundles.find(ToLower(bundleName));
    return active == activeBundles.end() ? 0 : active->second.References;
}

} // namespace spire::AssetBundles
