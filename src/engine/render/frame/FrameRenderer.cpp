#include "engine/render/frame/FrameRenderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sunlight.h"
#include "engine/scene/Camera.h"

#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <climits>

namespace spire {
namespace {

constexpr const char* kComposeWorld = R"(
    vec4 movers = texture(uInput1, vUv);
    oColor = vec4(texture(uInput0, vUv).rgb * (1.0 - movers.a) + movers.rgb, 1);
)";

constexpr const char* kComposeShadowedWorld = R"(
    vec4 scenery = texture(uInput0, vUv), movers = texture(uInput1, vUv);
    vec3 ground = scenery.rgb * (1.0 - uParameter.rgb * (texture(uInput2, vUv).r * scenery.a));
    oColor = vec4(ground * (1.0 - movers.a) + movers.rgb, 1);
)";

// A software rasteriser allocates and frees megabytes in every frame. Handing them back to the system each time, as
// the allocator would, makes a frame three times as long.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 24 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void BeginWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(Screen::PixelOrigin().x, Screen::PixelOrigin().y, Screen::PixelSize().x, Screen::PixelSize().y);
}

// Leaves the bars at the display's sides alone.
void ClearDisplay(Color color) {
    BeginWindow();
    glEnable(GL_SCISSOR_TEST);
    glScissor(Screen::PixelOrigin().x, Screen::PixelOrigin().y, Screen::PixelSize().x, Screen::PixelSize().y);
    RenderTarget::ClearColor(color);
    glDisable(GL_SCISSOR_TEST);
}

void DrawBatches(const View& view, Batches batches, MeshDetail detail, std::string_view pass = "") {
    for (const Batch& batch : batches)
        batch.Draw(view, detail, pass);
}

void DrawOverlay(Overlay* overlay, int sortingOrder) {
    BeginWindow();
    if (overlay)
        overlay->DrawUpTo(sortingOrder);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

FrameRenderer::FrameRenderer()
    : m_ComposeWorld("world", kComposeWorld), m_ComposeShadowedWorld("shadowed world", kComposeShadowedWorld) {
    KeepFreedMemory();
}

void FrameRenderer::Draw(bool highQuality, std::span<const LooseMesh> loose, Overlay* overlay) {
    m_HighQuality = highQuality;
    BeginWindow();
    RenderTarget::ClearColor(kBlack);
    RenderTarget::ClearDepth();
    for (Camera* camera : Camera::InDrawingOrder()) {
        Gather(*camera, loose);
        const View view{camera->ProjectionMatrix() * camera->ViewMatrix(), camera->GetTransform().Forward(),
                        camera->m_Background ? Sunlight::Current() : Lighting()};
        if (overlay)
            overlay->Begin(*camera);
        if (camera->m_Background)
            DrawWorld(view, *camera->m_Background);
        else
            DrawAmongCanvases(view, overlay);
        DrawOverlay(overlay, INT_MAX);
        if (overlay)
            overlay->End();
    }
}

void FrameRenderer::Gather(const Camera& camera, std::span<const LooseMesh> loose) {
    m_List.Begin(camera.GetTransform().Rotation());
    for (Renderer* renderer : RunningList<Renderer>::All()) {
        if (camera.Sees(renderer->GetObject().Layer()))
            renderer->Submit(m_List);
    }
    for (const LooseMesh& item : loose) {
        if (camera.Sees(item.layer))
            m_List.BatchFor(item.mesh, item.material, {}).Add(item.world, item.material->GetColor());
    }
    m_List.Sort();
}

void FrameRenderer::DrawWorld(const View& view, Color background) {
    if (m_List.Scenery().empty()) {
        ClearDisplay(background);
        return DrawModels(view, m_List.Movers());
    }
    m_Scenery.Update({view, background, Screen::PixelSize(), LayerSize()}, m_List.Scenery(), m_Layer);
    RenderTarget* shadows = m_HighQuality ? &m_Shadows.Draw(view, m_List.Movers(), Screen::PixelSize()) : nullptr;

    m_Layer.Begin(LayerSize());
    m_Layer.CopyDepth(m_Scenery.Depth());
    RenderTarget::ClearColor(kClear);
    // What moves is small on the screen, and mostly of flat faces, which light alike at their corners and inside.
    DrawBatches(view, m_List.Movers(), m_HighQuality ? MeshDetail::Fine : MeshDetail::Coarse, "VERTEX_LIGHT");

    BeginWindow();
    m_Scenery.Picture().BindColor(0, false);
    m_Layer.BindColor(1, m_HighQuality);
    if (!shadows)
        return m_ComposeWorld.Draw(BlendMode::Opaque);
    shadows->BindColor(2);
    m_ComposeShadowedWorld.Draw(BlendMode::Opaque, {GroundShadows::Darkening(view.lighting), 0});
}

void FrameRenderer::DrawAmongCanvases(const View& view, Overlay* overlay) {
    for (Batches left = m_List.Movers(); !left.empty();) {
        const int order = left.front().role.sortingOrder;
        const auto end =
            std::ranges::find_if(left, [&](const Batch& batch) { return batch.role.sortingOrder > order; });
        DrawOverlay(overlay, order);
        DrawModels(view, {left.begin(), end});
        left = {end, left.end()};
    }
}

void FrameRenderer::DrawModels(const View& view, Batches batches) {
    // Particles alone hide nothing and have no hard edges, so they need no layer.
    if (std::ranges::none_of(batches, &Batch::IsOpaque))
        return DrawBatches(view, batches, MeshDetail::Fine);
    m_Layer.Begin(LayerSize());
    RenderTarget::ClearColor(kClear);
    RenderTarget::ClearDepth();
    DrawBatches(view, batches, MeshDetail::CloseUp);
    BeginWindow();
    m_Layer.BindColor(0, m_HighQuality);
    m_ComposeModels.Draw(BlendMode::Alpha);
}

Int2 FrameRenderer::LayerSize() const {
    return m_HighQuality ? Screen::PixelSize() * 3 / 2 : Screen::PixelSize();
}

} // namespace spire
