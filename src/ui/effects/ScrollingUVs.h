// Slides a texture across the mesh of its object.
#pragma once

#include "engine/render/Renderer.h"

namespace spire {

class ScrollingUVs : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

    size_t materialIndex = 0;
    // Whole textures a second.
    Vec2 uvAnimationRate{1, 0};
    std::string textureName{Material::kMainTexture};

private:
    Vec2 m_UvOffset;
    Handle<Renderer> m_Renderer;
    std::shared_ptr<Material> m_Material;
};

} // namespace spire
