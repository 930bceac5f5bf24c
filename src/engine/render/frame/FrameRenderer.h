// Draws the cameras, one over the other. docs/rendering.md tells how, and why so.
#pragma once

#include "engine/render/frame/GroundShadows.h"
#include "engine/render/frame/SceneryCache.h"

#include <optional>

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
    // Each over the last.
    void DrawCameras(std::span<Camera* const> cameras, std::span<const LooseMesh> loose, Overlay* overlay);
    void DrawCamera(Camera& camera, const DrawList& list, Overlay* overlay);
    static View ViewOf(const Camera& camera);
    void Gather(const Camera& camera, std::span<const LooseMesh> loose, DrawList& list);
    // What comes over the world: the cameras without a background (the windows), and the world camera's own canvases.
    // At high quality they are drawn into a layer of their own before the world is. Without it, nothing comes.
    struct Over {
        Camera& world;
        std::span<Camera* const> windows;
        std::span<const LooseMesh> loose;
        Overlay* overlay;
    };
    void DrawWorld(const View& view, const DrawList& list, Color background, std::optional<Over> over);
    void DrawWorldOnWindow(const View& view, Batches movers, const std::optional<Over>& over);
    template <class Drawing>
    void DrawInto(RenderTarget& layer, const Drawing& draw);
    void DrawOwnCanvases(Camera& camera, Overlay* overlay);
    void DrawAmongCanvases(const View& view, const DrawList& list, Overlay* overlay);
    // The window, or the layer that canvases are being drawn into.
    void BeginScreen();
    void DrawOverlay(Overlay* overlay, int sortingOrder);
    void DrawModels(const View& view, Batches batches);
    Int2 LayerSize() const;

    bool m_HighQuality = true;
    DrawList m_List, m_Canvases;
    SceneryCache m_Scenery;
    GroundShadows m_Shadows;
    // What moves, at high quality: on a clear ground, half as large again as the screen, which smooths its edges. At
    // low quality, where the movers are drawn on the window, the scenery is drawn on it when it changes.
    RenderTarget m_Layer{RenderTarget::Planes::ColorAndDepth};
    // For the meshes among canvases, which may be drawn while the world's movers wait for theirs in `m_Layer`.
    RenderTarget m_ModelLayer{RenderTarget::Planes::ColorAndDepth};
    CoverPass m_ComposeWorld;
    // A picture laid over the target as it is.
    CoverPass m_Copy{"copy", "oColor = texture(uInput0, vUv);"};
    // The scenery's depth, under its picture or under a clear one.
    CoverPass m_CopyScenery{"copy scenery", "oColor = texture(uInput0, vUv); gl_FragDepth = texture(uInput1, vUv).r;",
                            true};
    CoverPass m_ClearOverScenery{"clear over scenery", "oColor = vec4(0); gl_FragDepth = texture(uInput1, vUv).r;",
                                 true};
    // The world camera's own canvases, and over them the cameras without a background, as large as the screen.
    RenderTarget m_CanvasLayer{RenderTarget::Planes::Color};
    // Where the canvases go: a layer, or the window when null.
    RenderTarget* m_Screen = nullptr;
};

} // namespace spire
