// A mask that also clips the models and particles below it.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/canvas/Mask.h"

namespace spire {

// A renderer is clipped if its shader has a variant whose name ends in "_MaskEx".
class MaskEx : public Mask {
public:
    // After something was put below the mask, or the mask has moved.
    void OnUpdate();

    void Start() override { OnUpdate(); }
    void OnRectChanged() override { OnUpdate(); }
    void OnDestroy() override;

private:
    struct Original {
        Handle<Renderer> renderer;
        std::vector<std::shared_ptr<Shader>> shaders;
    };

    void UseClippingShaders(Renderer& renderer);

    std::vector<Original> m_RendererShaders;
};

} // namespace spire
