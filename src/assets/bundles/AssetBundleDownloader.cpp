/*
 * Runs downloads in a limited number of slots. Handle wraps a command in an attempt; Admit starts
 * its Download coroutine or queues it, and FreeSlot passes a freed slot to the oldest attempt
 * waiting. Download chooses address and cache key, waits for the request, and then either reports
 * the bundle or pauses and goes through Admit again. The downloader must be owned by a shared_ptr,
 * because each coroutine holds one to it.
 */
#include "assets/bundles/AssetBundleDownloader.h"

#include "assets/bundles/AssetBundleManager.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "framework/platform/MonoTool.h"

#include <algorithm>

namespace spire::AssetBundles {

AssetBundleDownloaderHost& AssetBundleDownloaderHost::Instance() {
    // This relies on Awake running within AddComponent, because Awake is what sets the instance
    // returned below.
    if (!instance)
        Scene::Create("AssetBundleDownloaderHost").AddComponent<AssetBundleDownloaderHost>();
    return *instance;
}

void AssetBundleDownloaderHost::Awake() {
    // A second host removes its own object, so that the first one and the downloads running on it
    // stay in charge.
    if (instance)
        return Scene::Destroy(&GetObject());
    instance = this;
    Scene::KeepAcrossScenes(GetObject());
    Application::SetRunInBackground(true);
}

// AddressOf appends the bundle name directly, so each root has to end in its separator here.
AssetBundleDownloader::AssetBundleDownloader(std::string_view shippedRoot, std::string_view writableRoot)
    : baseUri(Files::Join(shippedRoot, "")), externalUri(Files::Join(writableRoot, "")) {}

void AssetBundleDownloader::Handle(AssetBundleDownloadCommand cmd) {
    Admit({std::move(cmd)});
}

void AssetBundleDownloader::Admit(Attempt attempt) {
    if (activeDownloads >= MAX_SIMULTANEOUS_DOWNLOADS)
        return downloadQueue.push_back(std::move(attempt));
    ++activeDownloads;
    AssetBundleDownloaderHost::Instance().StartRoutine(Download(shared_from_this(), std::move(attempt)));
}

void AssetBundleDownloader::FreeSlot() {
    // The count drops first, because Admit tests it: with a queue waiting it goes from 4 to 3 and
    // back to 4.
    --activeDownloads;
    if (downloadQueue.empty())
        return;
    Attempt next = std::move(downloadQueue.front());
    downloadQueue.pop_front();
    Admit(std::move(next));
}

Routine AssetBundleDownloader::Download([[maybe_unused]] std::shared_ptr<AssetBundleDownloader> self, Attempt attempt) {
    const std::string address = AddressOf(attempt.cmd.BundleName);
    const BundleRequest request(address, CacheKeyOf(attempt.cmd, address));
    while (!request.IsDone())
        co_await NextFrame();

    // The number passed is that of retries already made. 0, 1 and 2 allow another and 3 does not,
    // so a bundle that keeps answering 503 is requested four times in all.
    if (!ShouldRetry(request, address, attempt.retryCount++)) {
        attempt.cmd.OnComplete(request.GetBundle());
        FreeSlot();
        co_return;
    }
    // The slot is given up during the pause, so that other bundles can use it; the retry then has
    // to be admitted like a new attempt.
    FreeSlot();
    co_await WaitSeconds(RETRY_WAIT_PERIOD);
    Admit(std::move(attempt));
}

std::string AssetBundleDownloader::AddressOf(const std::string& bundleName) const {
    // The test looks in the codeconfig folder of the persistent path, so the writable root has to
    // name that same folder, as ABLoader's does.
    const bool patched = Files::Exists(MonoTool::GetPersistentPath() + "codeconfig/" + bundleName);
    return (patched ? externalUri : baseUri) + bundleName;
}

std::optional<BundleCacheKey> AssetBundleDownloader::CacheKeyOf(const AssetBundleDownloadCommand& cmd,
                                                                const std::string& address) const {
    if (cachingDisabled || (cmd.Version == 0 && cmd.Hash.empty())) {
        AssetBundleManager::Debug("GetAssetBundle [{0}].", address);
        return std::nullopt;
    }
    const BundleCacheKey key{cmd.BundleName, cmd.Hash, cmd.Version};
    const std::string_view state = BundleCache::Has(key) ? "cached" : "uncached";
    if (cmd.Hash.empty())
        AssetBundleManager::Debug("GetAssetBundle [{0}] v[{1}] [{2}].", state, cmd.Version, address);
    else
        AssetBundleManager::Debug("GetAssetBundle [{0}] [{1}] [{2}].", state, address, cmd.Hash);
    return key;
}

bool AssetBundleDownloader::ShouldRetry(const BundleRequest& request, const std::string& address, int retryCount) {
    if (request.ErrorKind() == HttpError::Http && retryCount < MAX_RETRY_COUNT &&
        std::ranges::count(RETRY_ON_ERRORS, request.StatusCode()) > 0) {
        Log::Warning("Retrying [{0}] in [{1}] seconds...", address, RETRY_WAIT_PERIOD);
        return true;
    }
    if (request.ErrorKind() == HttpError::Network)
        Log::Error("Error downloading [{0}]: [{1}]", address, request.Error());
    if (request.ErrorKind() != HttpError::None || request.GetBundle())
        return false;

    if (cachingDisabled) {
        Log::Warning("There was no error downloading [{0}] but the bundle is null.  Caching has already been disabled, "
                     "not sure there's anything else that can be done.  Returning...",
                     address);
        return false;
    }
    Log::Warning("There was no error downloading [{0}] but the bundle is null.  Assuming there's something wrong with "
                 "the cache folder, retrying with cache disabled now and for future requests...",
                 address);
    // The assignment is also the result: true asks for a retry, and from now on CacheKeyOf gives
    // no key. This path ignores retryCount, but the flag lets it happen only once for each
    // downloader.
    return cachingDisabled = true;
}

} // namespace spire::AssetBundles
