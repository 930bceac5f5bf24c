/*
 * Start makes the instance, and Update then runs the waiting calls, InnerCall before MannalCall;
 * Destroy drops the template too, which turns later updates into no-ops.
 */
#include "assets/holders/PrefabHolder.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace spire {
namespace {

const RegisterComponent<PrefabHolder> s_Holder("PrefabHolder");

} // namespace

void PrefabHolder::AddLoadedCall(Action call) {
    MannalCall.Clear();
    MannalCall.Add(std::move(call));
    if (AssetInst)
        Update();
}

void PrefabHolder::Destroy() {
    Scene::Destroy(std::exchange(AssetInst, nullptr));
    Asset.reset();
    InnerCall.Clear();
    MannalCall.Clear();
}

void PrefabHolder::Describe(Fields& fields) {
    fields("parent", Parent);
    fields("asset", Asset);
}

void PrefabHolder::Start() {
    if (Asset)
        AssetInst = &Scene::Instantiate(*Asset, Parent);
}

void PrefabHolder::Update() {
    if (!Asset)
        return;
    // Each event is emptied before it runs, so a call that is added meanwhile is kept and not
    // wiped afterwards.
    std::exchange(InnerCall, {})();
    std::exchange(MannalCall, {})();
}

} // namespace spire
