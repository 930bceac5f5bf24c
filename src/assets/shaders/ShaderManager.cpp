/*
 * Loads one template that lists the shaders and keeps them by name for the whole run. CacheShader
 * starts the load, OnListLoaded fills the cache, and the getters read only that cache. Until the
 * list is there, every name counts as unknown, and GetShader answers with the lit shader.
 */
#include "assets/shaders/ShaderManager.h"

#include "assets/bundles/ABLoader.h"
#include "engine/core/Statics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace spire {
namespace {

const RegisterComponent<ShadersList> s_ShadersList("ShadersList");

// Shared by the load callback and the getters. The transparent comparison lets a string_view be
// looked up without making a string.
struct Cache : Singleton<Cache> {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> m_ShaderList;
    bool m_bLoadedShaderList = false;
};

void OnListLoaded(const ResData& data) {
    const auto source = data.As<Template>();
    if (!source)
        return;
    SceneObject& holder = Scene::Instantiate(*source);
    Scene::KeepAcrossScenes(holder);

    auto& cached = Cache::GetInstance().m_ShaderList;
    // A template without the component gets an empty one, so the loop then adds nothing.
    for (const auto& shader : holder.GetOrAddComponent<ShadersList>().list) {
        if (shader)
            cached.emplace(shader->Name(), shader);
        else
            Log::Error("ShadersList has null shader, please check");
    }
    Log::Info("加载shaderslist成功，加载{0}个shader", cached.size());
}

} // namespace

void ShadersList::Describe(Fields& fields) {
    fields("list", list);
}

void ShaderManager::CacheShader() {
    // Set before the load starts, so it tells that the list was asked for, not that it came or
    // that the load succeeded.
    Cache::GetInstance().m_bLoadedShaderList = true;
    ABLoader::GetInstance().LoadPrefab<Template>("shader/shaderslist.jpg", "shaderslist", OnListLoaded);
}

bool ShaderManager::IsLoadedShader() {
    return Cache::GetInstance().m_bLoadedShaderList;
}

std::shared_ptr<Shader> ShaderManager::GetShader(std::string_view name) {
    if (auto shader = GetShaderAllowNull(name))
        return shader;
    Log::Error("shader没有找到：{0}", name);
    return Shader::Find(Shader::kLit);
}

std::shared_ptr<Shader> ShaderManager::GetShaderAllowNull(std::string_view name) {
    const auto& cached = Cache::GetInstance().m_ShaderList;
    const auto found = cached.find(name);
    return found == cached.end() ? nullptr : found->second;
}

} // namespace spire
