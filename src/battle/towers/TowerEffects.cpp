/*
 * Answers a prefab request later, choosing then between placing the effect and destroying it.
 */
#include "battle/towers/TowerEffects.h"

#include "battle/driver/BattleManager.h"
#include "engine/scene/Scene.h"

namespace spire {

void ShowEffect(const std::string& name, Guard owner, std::function<void(SceneObject& effect)> place) {
    BattleManager::GetPrefab(name, [owner = std::move(owner), place = std::move(place)](SceneObject* effect) {
        if (!effect)
            return;
        // The pin stays in scope through both branches, so it is held while place runs.
        if (const auto pin = owner.Pin(); owner.IsAlive())
            place(*effect);
        else
            Scene::Destroy(effect);
    });
}

} // namespace spire
