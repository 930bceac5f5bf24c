/*
 * Turns requests for assets into bundle loads and hands the results to callbacks. LoadAsset
 * delivers as soon as the bundle manager answers, while LoadAssetAsync gathers requests for one
 * bundle into a batch that ServeBatch loads and delivers from a later frame on. m_LoadRequests
 * holds the batches that can still be joined; m_AssetRefs counts what keeps each batch's bundle
 * reference, and DropHold gives that reference back at zero. The static Initialize has to come
 * first, since it sets the instance that GetInstance returns.
 */
#include "assets/bundles/ABLoader.h"

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scene.h"
#include "framework/platform/MonoTool.h"
#include "framework/util/Tool.h"

#include <algorithm>

namespace spire {
namespace {

constexpr const char* kBundleFolder = "codeconfig";

// The owner's pointer serves as a key and is never followed, so ids can be returned even while the
// owner is being torn down.
std::map<const void*, std::vector<int64_t>> s_Collectors;
const ResetAfterRun s_Reset([] { s_Collectors.clear(); });

bool IsOwner(const void* wnd) {
    if (!wnd)
        Log::Error("wnd is null");
    return wnd != nullptr;
}

void Deliver(ABRequest& request, const std::shared_ptr<Bundle>& bundle) {
    const auto asset = bundle ? bundle->Load(request.assetType, request.mainAssetName)
                              : Failure("the bundle {0} could not be loaded", request.abName);
    if (!asset)
        Log::Error("mainAssetName:{0} {1}", request.mainAssetName, asset.Error());
    // Set before the callback runs, because the callback may give the request back, and
    // UnloadPrefab must then see it as delivered. A failed load counts as delivered too, with a
    // null asset.
    request.delivered = true;
    if (const ResCallback call = std::exchange(request.sharpFunc, nullptr))
        call({asset ? *asset : nullptr, request.LoadIndex});
}

} // namespace

void ABLoader::Initialize(Action initOK) {
    SceneObject* host = Scene::Find("GameMain");
    if (!host)
        Panic("the first scene has no object \"GameMain\"");
    m_ResMgr = &host->AddComponent<ABLoader>();
    m_ResMgr->Initialize(Format("{0}{1}", kBundleFolder, MonoTool::m_AssetbundleSuffix), std::move(initOK));
}

void ABLoader::Initialize(const std::string& manifestName, Action initOK) {
    // The order matters: the bundle manager passes the first root to its downloader as the shipped
    // one and the last as the writable one.
    const std::string roots[] = {MonoTool::GeDataPathHeader() + MonoTool::GetDataPath() + kBundleFolder,
                                 MonoTool::GetWebRequestDataPathHeader() +
                                     Files::Join(MonoTool::GetPersistentPath(), kBundleFolder)};
    abm.SetBaseUri(roots).DisableDebugLogging(true);
    // Seeds the last used version, so that a first run asks for version 2. GetManifestInternal
    // makes further tries only for versions above 1.
    if (!Preferences::HasKey(abm.MANIFEST_PREFERENCE_KEY))
        Preferences::SetInt(abm.MANIFEST_PREFERENCE_KEY, 1);
    abm.Initialize(manifestName, true, [initOK = std::move(initOK)](bool) { initOK(); });
}

ABRequestPtr ABLoader::LoadAsset(std::string_view type, const std::string& abName, const std::string& mainAssetName,
                                 ResCallback call) {
    auto request = std::make_shared<ABRequest>(ABRequest{type, abName, mainAssetName, std::move(call), m_Id--});
    abm.GetBundle(abName, [request](const auto& bundle) { Deliver(*request, bundle); });
    return request;
}

ABRequestPtr ABLoader::LoadAssetAsync(std::string_view type, const std::string& abName,
                                      const std::string& mainAssetName, ResCallback action) {
    std::shared_ptr<ABReqList>& batch = m_LoadRequests[abName];
    // The lookup adds a null entry for a new name, which marks the first request: it creates the
    // batch and starts its routine. Later requests, even those made while the batch is being
    // delivered, are just appended.
    if (!batch) {
        batch = std::make_shared<ABReqList>(ABReqList{.m_ABRefId = m_AbRefId++});
        StartRoutine(ServeBatch(abName, batch));
    }
    return batch->m_ABReqs.emplace_back(std::make_shared<ABRequest>(
        ABRequest{type, abName, mainAssetName, std::move(action), m_IdAsync++, batch->m_ABRefId, Time::FrameCount()}));
}

Routine ABLoader::ServeBatch(std::string abName, std::shared_ptr<ABReqList> batch) {
    co_await NextFrame();
    // During the wait the batch may have been emptied and another begun under the same name, so
    // the batch itself is compared. Leaving here is free, as no bundle reference has been taken
    // yet.
    if (!IsRegistered(abName, batch))
        co_return;

    const auto fetch = abm.GetBundleAsync(abName);
    // The 1 is the routine's own hold, which keeps the bundle loaded while callbacks give assets
    // back. With two requests the count goes 1, 2, 3, and the DropHold at the end leaves 2 for the
    // two handles. The reference stays valid because a std::map does not move its entries.
    int& holds = m_AssetRefs[{abName, batch->m_ABRefId}] = 1;
    while (!fetch->IsDone)
        co_await NextFrame();

    // A completion may add requests to this very batch, and give others back.
    for (size_t i = 0; i < batch->m_ABReqs.size(); ++i) {
        // A request made in this very frame waits for the next one, so that its callback never
        // runs in the frame that asked. The slot is read again afterwards, since it may have been
        // emptied meanwhile.
        if (batch->m_ABReqs[i] && batch->m_ABReqs[i]->askedInFrame == Time::FrameCount())
            co_await NextFrame();
        if (const ABRequestPtr request = batch->m_ABReqs[i]) {
            ++holds;
            Deliver(*request, fetch->AssetBundle);
        }
    }
    // Emptying the last slot has already removed the batch, and a newer one may have taken the
    // name; that one must stay.
    if (IsRegistered(abName, batch))
        m_LoadRequests.erase(abName);
    DropHold(abName, batch->m_ABRefId);
}

bool ABLoader::IsRegistered(const std::string& abName, const std::shared_ptr<ABReqList>& batch) const {
    const auto pending = m_LoadRequests.find(abName);
    return pending != m_LoadRequests.end() && pending->second == batch;
}

void ABLoader::LoadLevel(const std::string& abName, std::function<void(bool)> func) {
    ++m_IdAsync;
    StartRoutine(ServeLevel(abName, std::move(func)));
}

Routine ABLoader::ServeLevel(std::string abName, std::function<void(bool)> func) {
    co_await NextFrame();
    const auto load = abm.LoadLevelAsync(abName, Tool::GetAssetName(abName));
    // The wait comes before the test, so func is called at the end of a frame even when the load
    // was done at once.
    do {
        co_await EndOfFrame();
    } while (!load->IsDone);
    func(!load->Failed);
}

void ABLoader::UnloadPrefab(const ABRequestPtr& id) {
    // Ours, because the caller's may be the very slot that is emptied.
    const ABRequestPtr request = id; // NOLINT(performance-unnecessary-copy-initialization)
    if (!request)
        return;
    request->sharpFunc = nullptr;
    // A request still waiting in its batch holds nothing, so taking it out is enough. A delivered
    // one is given back, whether its batch is still being served or is gone.
    if (!TakeOutOfBatch(*request) || request->delivered)
        UnloadAssetRef(*request);
}

bool ABLoader::TakeOutOfBatch(const ABRequest& request) {
    const auto pending = m_LoadRequests.find(request.abName);
    if (pending == m_LoadRequests.end())
        return false;

    std::vector<ABRequestPtr>& slots = pending->second->m_ABReqs;
    // Requests taken out before leave empty slots until the whole batch is gone.
    const auto slot = std::ranges::find_if(
        slots, [&](const ABRequestPtr& candidate) { return candidate && candidate.get() == &request; });
    if (slot == slots.end())
        return false;
    slot->reset();
    // With every slot null the batch is unregistered: ServeBatch stops if it has not fetched yet,
    // and the next request starts a new batch.
    if (std::ranges::count(slots, nullptr) == std::ssize(slots))
        m_LoadRequests.erase(pending);
    return true;
}

void ABLoader::UnloadAssetRef(ABRequest& id) {
    // Only a delivery is counted, and only once, so a handle that is given back twice takes nobody else's count.
    if (!std::exchange(id.delivered, false) || !m_AssetRefs.contains({id.abName, id.abRefId}))
        return Log::Error("释放错误，没有该引用：{0} {1}", id.abName, id.abRefId);
    DropHold(id.abName, id.abRefId);
}

// The entry must exist: ServeBatch drops the hold it made itself, and UnloadAssetRef looks for the
// entry first.
void ABLoader::DropHold(const std::string& abName, int64_t batchId) {
    const auto holds = m_AssetRefs.find({abName, batchId});
    if (--holds->second > 0)
        return;
    m_AssetRefs.erase(holds);
    abm.UnloadBundle(abName);
}

void ABLoader::ResouceIdCollect(const void* wnd, int64_t id) {
    if (IsOwner(wnd))
        s_Collectors[wnd].push_back(id);
}

void ABLoader::ResouceIdReturn(const void* wnd, int64_t returnid, const std::function<void(int64_t)>& returnCall) {
    const auto ids = s_Collectors.find(wnd);
    // The id is passed on only if this owner had collected it, so returning it a second time does
    // nothing.
    if (IsOwner(wnd) && ids != s_Collectors.end() && std::erase(ids->second, returnid) > 0)
        returnCall(returnid);
}

void ABLoader::ResouceIdReturn(const void* wnd, const std::function<void(int64_t)>& returnCall) {
    // The list leaves the map before the calls, so returnCall may collect or return ids for the
    // same owner without disturbing the loop.
    const auto ids = s_Collectors.extract(wnd);
    if (!IsOwner(wnd) || !ids || !returnCall)
        return;
    for (const int64_t id : ids.mapped())
        returnCall(id);
}

void ABLoader::OnApplicationQuit() {
    Log::Info("ResourceManagerMono OnApplicationQuit");
}

} // namespace spire
