// The one service through which templates, images, sounds and scenes are loaded from bundles and given back.
#pragma once

#include "assets/bundles/ABRequest.h"
#include "assets/bundles/AssetBundleManager.h"

namespace spire {

// Every load completes unless it is given back first; one that fails is logged and delivers no asset.
class ABLoader : public Component {
public:
    static constexpr int64_t IdNone = 0;

    // Adds the service to the object "GameMain". `initOK` follows whether or not a manifest was read.
    static void Initialize(Action initOK);
    static ABLoader& GetInstance() { return *m_ResMgr; }

    // Completes within the call if the bundle is there already. The bundle stays for the rest of the run. The
    // callback is moved on, here and in the load below: clang-tidy does not see a move into a call that depends on T.
    template <class T>
    ABRequestPtr LoadPrefab(const std::string& abName, const std::string& assetName,
                            ResCallback call) { // NOLINT(performance-unnecessary-value-param)
        return LoadAsset(T::kKind, abName, assetName, std::move(call));
    }
    ABRequestPtr LoadAsset(std::string_view type, const std::string& abName, const std::string& mainAssetName,
                           ResCallback call);

    // Completes in a later frame. Requests for one bundle share a batch, and the batch one reference to the bundle.
    template <class T>
    ABRequestPtr LoadPrefabAsync(const std::string& abName, const std::string& mainAssetName,
                                 ResCallback func) { // NOLINT(performance-unnecessary-value-param)
        return LoadAssetAsync(T::kKind, abName, mainAssetName, std::move(func));
    }
    ABRequestPtr LoadAssetAsync(std::string_view type, const std::string& abName, const std::string& mainAssetName,
                                ResCallback action);

    // Makes the template that is called like the bundle's file the scene.
    void LoadLevel(const std::string& abName, std::function<void(bool loaded)> func);
    // A loaded scene is active at once, and goes with the next one, so neither has anything to do.
    void ActiveLevel(std::string_view) {}
    void UnloadLevel(const ABRequestPtr&) {}

    // Cancels a request that is still waiting, or gives back what it delivered. Null is ignored.
    void UnloadPrefab(const ABRequestPtr& id);
    // Gives back what the request delivered, and only that.
    void UnloadAssetRef(ABRequest& id);

    // The image ids that an owner, such as a window, must give back.
    static void ResouceIdCollect(const void* wnd, int64_t id);
    static void ResouceIdReturn(const void* wnd, int64_t returnid, const std::function<void(int64_t)>& returnCall);
    static void ResouceIdReturn(const void* wnd, const std::function<void(int64_t)>& returnCall);

    void OnApplicationQuit() override;

    static inline Handle<ABLoader> m_ResMgr;

    AssetBundles::AssetBundleManager abm;

private:
    struct ABReqList {
        // A request that was given back leaves a null slot.
        std::vector<ABRequestPtr> m_ABReqs;
        int64_t m_ABRefId = 0;
    };

    void Initialize(const std::string& manifestName, Action initOK);
    Routine ServeBatch(std::string abName, std::shared_ptr<ABReqList> batch);
    Routine ServeLevel(std::string abName, std::function<void(bool)> func);
    bool IsRegistered(const std::string& abName, const std::shared_ptr<ABReqList>& batch) const;
    // True when the request was in the bundle's pending batch.
    bool TakeOutOfBatch(const ABRequest& request);
    // Gives the batch's reference back when nothing holds it any more.
    void DropHold(const std::string& abName, int64_t batchId);

    int64_t m_Id = -1;
    int64_t m_IdAsync = 1;
    int64_t m_AbRefId = 1;
    // By bundle and batch: the delivered handles that are still out, and one more while the batch is being served.
    std::map<std::pair<std::string, int64_t>, int> m_AssetRefs;
    std::map<std::string, std::shared_ptr<ABReqList>> m_LoadRequests;
};

} // namespace spire
