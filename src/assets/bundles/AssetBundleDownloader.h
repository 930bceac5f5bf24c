// Fetches bundles a few at a time, from the writable root where a patched copy exists and else from the shipped one.
#pragma once

#include "engine/io/BundleRequest.h"
#include "engine/scene/Component.h"

#include <deque>

namespace spire::AssetBundles {

// The bundle is null when it could not be had.
using BundleCallback = std::function<void(const std::shared_ptr<Bundle>&)>;

struct AssetBundleDownloadCommand {
    std::string BundleName;
    // Without either, the cache is not used.
    std::string Hash;
    uint32_t Version = 0;
    BundleCallback OnComplete;
};

template <class Command>
class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;

    virtual void Handle(Command cmd) = 0;
};

// The object on which downloads run, so that they outlast scene changes.
class AssetBundleDownloaderHost : public Component {
public:
    static AssetBundleDownloaderHost& Instance();

    void Awake() override;

private:
    static inline spire::Handle<AssetBundleDownloaderHost> instance;
};

class AssetBundleDownloader : public ICommandHandler<AssetBundleDownloadCommand>,
                              public std::enable_shared_from_this<AssetBundleDownloader> {
public:
    static constexpr int MAX_RETRY_COUNT = 3;
    static constexpr float RETRY_WAIT_PERIOD = 1;
    static constexpr int MAX_SIMULTANEOUS_DOWNLOADS = 4;
    static constexpr std::array RETRY_ON_ERRORS{503};

    AssetBundleDownloader(std::string_view shippedRoot, std::string_view writableRoot);

    void Handle(AssetBundleDownloadCommand cmd) override;

private:
    struct Attempt {
        AssetBundleDownloadCommand cmd;
        int retryCount = 0;
    };

    void Admit(Attempt attempt);
    void FreeSlot();
    // `self` lets the download finish after the manager has taken another downloader.
    Routine Download(std::shared_ptr<AssetBundleDownloader> self, Attempt attempt);
    std::string AddressOf(const std::string& bundleName) const;
    std::optional<BundleCacheKey> CacheKeyOf(const AssetBundleDownloadCommand& cmd, const std::string& address) const;
    bool ShouldRetry(const BundleRequest& request, const std::string& address, int retryCount);

    std::string baseUri;
    std::string externalUri;
    int activeDownloads = 0;
    std::deque<Attempt> downloadQueue;
    bool cachingDisabled = false;
};

} // namespace spire::AssetBundles
