// The game's shaders by name, from the bundle that lists them.
#pragma once

#include "engine/render/Shader.h"
#include "engine/scene/Component.h"

namespace spire {

// Carried by the template "shaderslist".
class ShadersList : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<std::shared_ptr<Shader>> list;
};

class ShaderManager {
public:
    // Once, at start. The shaders arrive some frames later.
    static void CacheShader();
    // True from the call above on.
    static bool IsLoadedShader();

    // An unknown name is logged, and gives the engine's lit shader.
    static std::shared_ptr<Shader> GetShader(std::string_view name);
    static std::shared_ptr<Shader> GetShaderAllowNull(std::string_view name);
};

} // namespace spire
