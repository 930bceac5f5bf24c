/*
 * Compares the wanted name with that of each template's root object, in list order and past empty
 * slots, and instantiates the first match.
 */
#include "assets/holders/PrefabPool.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace spire {
namespace {

const RegisterComponent<PrefabPool> s_Pool("PrefabPool");

} // namespace

SceneObject* PrefabPool::GetPrefab(std::string_view name) const {
    for (const auto& prefab : m_Prefabs) {
        if (prefab && prefab->Root().Name() == name)
            return &Scene::Instantiate(*prefab);
    }
    return nullptr;
}

void PrefabPool::Describe(Fields& fields) {
    fields("prefabs", m_Prefabs);
}

} // namespace spire
