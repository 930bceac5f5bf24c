// Draws the cameras, one over the other. docs/rendering.md tells how, and why so.
#pragma once

#include "engine/render/frame/GroundShadows.h"
#include "engine/render/frame/SceneryCache.h"

namespace spire {

class Camera;
class Overlay;

struct LooseMesh {
    std::shared_ptr<Mesh> mesh;
    Mat4 world;
    std::shared_ptr<Material> material;
    int layer;
};

class FrameRenderer {
public:
    FrameRenderer();

    void Draw(bool highQuality, std::span<const LooseMesh> loose, Overlay* overlay);

private:
    void Gather(const Camera& camera, std::span<const LooseMesh> loose);
    void DrawWorld(const View& view, Color background);
    void DrawAmongCanvases(const View& view, Overlay* overlay);
    void DrawModels(const View& view, Batches batches);
    Int2 LayerSize() const;

    bool m_HighQuality = true;
    DrawList m_List;
    SceneryCache m_Scenery;
    GroundShadows m_Shadows;
    // What moves, on a clear ground. At high quality it is half as large again as the screen, which smooths its edges.
    RenderTarget m_Layer{RenderTarget::Planes::ColorAndDepth};
    CoverPass m_ComposeWorld, m_ComposeShadowedWorld;
    CoverPass m_ComposeModels{"models", "oColor = texture(uInput0, vUv);"};
};

} // namespace spire
