/*
 * Clips renderers below the mask by giving their materials a clipping shader variant and the
 * mask's world bounds. `OnUpdate` does both and can be repeated: known renderers only get new
 * bounds. `m_RendererShaders` keeps the earlier shaders, which `OnDestroy` puts back.
 */
#include "ui/controls/MaskEx.h"

#include "assets/shaders/ShaderManager.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<MaskEx> s_MaskEx("MaskEx");

} // namespace

void MaskEx::OnUpdate() {
    std::erase_if(m_RendererShaders, [](const Original& original) { return !original.renderer; });
    const auto corners = GetRect()->WorldCorners();
    for (Renderer* renderer : GetObject().GetComponentsInChildren<Renderer>()) {
        // A second pass over the same renderer would record the variant as its original and look
        // for a name ending in "_MaskEx_MaskEx".
        if (std::ranges::none_of(m_RendererShaders, [&](const Original& seen) { return seen.renderer == renderer; }))
            UseClippingShaders(*renderer);
        for (const auto& material : renderer->OwnMaterials()) {
            // Corners 0 and 2 serve as minimum and maximum, which presumes a rect that lies along
            // the world axes.
            material->SetFloat("_MinX", corners[0].x);
            material->SetFloat("_MinY", corners[0].y);
            material->SetFloat("_MaxX", corners[2].x);
            material->SetFloat("_MaxY", corners[2].y);
        }
    }
}

void MaskEx::OnDestroy() {
    for (const auto& [renderer, shaders] : m_RendererShaders) {
        if (!renderer)
            continue;
        const Renderer::Materials& materials = renderer->OwnMaterials();
        // The renderer may have more or fewer materials now than when its shaders were recorded.
        for (size_t i = 0; i < std::min(materials.size(), shaders.size()); ++i)
            materials[i]->SetShader(shaders[i]);
    }
}

void MaskEx::UseClippingShaders(Renderer& renderer) {
    Original& original = m_RendererShaders.emplace_back(Original{&renderer});
    for (const auto& material : renderer.OwnMaterials()) {
        // Recorded even when there is no variant, so that shader i always belongs to material i.
        original.shaders.push_back(material->GetShader());
        if (auto variant = ShaderManager::GetShaderAllowNull(material->GetShader()->Name() + "_MaskEx"))
            material->SetShader(std::move(variant));
    }
}

} // namespace spire
