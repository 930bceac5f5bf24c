// Turns bundle names into bundles: each is fetched once, after its dependencies, and kept while anyone counts on it.
#pragma once

#include "assets/bundles/AssetBundleDownloader.h"
#include "engine/core/Log.h"
#include "engine/io/BundleManifest.h"

namespace spire::AssetBundles {

enum class PrimaryManifestType { None, Remote, RemoteCached };
enum class DownloadSettings { UseCacheIfAvailable, DoNotUseCache };

// A request that a routine can wait on.
struct AssetBundleAsync {
    std::shared_ptr<Bundle> AssetBundle;
    bool IsDone = false;
    bool Failed = false;
};

// Bundle names are compared without regard to letter case.
class AssetBundleManager {
public:
    static constexpr std::string_view MANIFEST_DOWNLOAD_IN_PROGRESS_KEY = "__manifest__";
    static constexpr std::string_view MANIFEST_PREFERENCE_KEY = "__abm_manifest_version__";

    // The shipped root, then the writable one.
    AssetBundleManager& SetBaseUri(std::span<const std::string> uris);
    AssetBundleManager& DisableDebugLogging(bool disable);

    // A fresh manifest is read at a version that the cache does not hold yet, so no old copy can hide a new file.
    void Initialize(const std::string& manifestName, bool getFreshManifest, std::function<void(bool)> onComplete);

    // Each of these is one reference. A bundle that is active already is handed over within the call.
    void GetBundle(const std::string& bundleName, BundleCallback onComplete,
                   DownloadSettings settings = DownloadSettings::UseCacheIfAvailable);
    std::shared_ptr<const AssetBundleAsync> GetBundleAsync(const std::string& bundleName);
    // Done once the bundle's template `levelName` has become the scene.
    std::shared_ptr<const AssetBundleAsync> LoadLevelAsync(const std::string& bundleName, const std::string& levelName);

    // Drops one reference, or with `force` all. Assets that are still in use outlive their bundle.
    void UnloadBundle(const std::string& bundleName, bool force = false);

    // 0 for a bundle that is not active.
    int ReferencesOf(const std::string& bundleName) const;

    template <class... Arguments>
    static void Debug(std::string_view format, const Arguments&... arguments) {
        if (debugLoggingEnabled)
            Log::Info(format, arguments...);
    }

    static inline bool debugLoggingEnabled = true;

    bool Initialized = false;
    std::shared_ptr<BundleManifest> Manifest;
    PrimaryManifestType PrimaryManifest = PrimaryManifestType::None;

private:
    struct AssetBundleContainer {
        // Null for one that failed; it stays so until its last reference goes.
        std::shared_ptr<Bundle> AssetBundle;
        int References = 0;
        std::vector<std::string> Dependencies;
    };

    struct DownloadInProgressContainer {
        int References = 0;
        Event<void(const std::shared_ptr<Bundle>&)> OnComplete;
    };

    // True when the download is under way already.
    bool JoinDownload(std::string_view key, BundleCallback onComplete);
    void GetManifest(const std::string& manifestName, bool getFreshManifest, BundleCallback onComplete);
    void GetManifestInternal(const std::string& manifestName, uint32_t version, size_t uriIndex);
    void OnManifestComplete(const std::string& manifestName, uint32_t version, const std::shared_ptr<Bundle>& bundle);
    void OnDownloadComplete(const std::string& bundleName, const std::shared_ptr<Bundle>& bundle);

    std::vector<std::string> baseUri;
    std::shared_ptr<ICommandHandler<AssetBundleDownloadCommand>> handler;
    std::map<std::string, AssetBundleContainer> activeBundles;
    std::map<std::string, DownloadInProgressContainer> downloadsInProgress;
    Lifetime m_Lifetime;
};

} // namespace spire::AssetBundles
