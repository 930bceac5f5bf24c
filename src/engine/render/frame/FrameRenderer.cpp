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

// What moves over the shadowed scenery, then the canvases, drawn beforehand into a layer of their own. The world is
// held to white before the canvases come over it, as drawing them over it in the window would.
constexpr const char* kComposeWorld = R"(
    vec4 scenery = texture(uInput0, vUv), movers = texture(uInput1, vUv);
    vec3 ground = scenery.rgb * (1.0 - uParameter.rgb * (texture(uInput2, vUv).r * scenery.a));
    vec3 world = min(ground * (1.0 - movers.a) + movers.rgb, 1.0);
    vec4 canvases = texture(uInput3, vUv);
    oColor = vec4(world * (1.0 - canvases.a) + canvases.rgb, 1);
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

// A rectangle of the window's pixels: its left, bottom, width and height.
void ClearWindowPart(glm::ivec4 part, Color color) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(part.x, part.y, part.z, part.w);
    RenderTarget::ClearColor(color);
    glDisable(GL_SCISSOR_TEST);
}

// Leaves the bars at the display's sides alone.
void ClearDisplay(Color color) {
    BeginWindow();
    ClearWindowPart({Screen::PixelOrigin(), Screen::PixelSize()}, color);
}

// For a frame whose last pass covers the whole display, so that only the bars at its sides need clearing: clearing the
// whole window as well cost a third of a millisecond a frame on the software rasteriser.
void BeginCoveredWindow() {
    BeginWindow();
    const Int2 window = Screen::WindowSize(), origin = Screen::PixelOrigin(), end = origin + Screen::PixelSize();
    for (const glm::ivec4& bar :
         {glm::ivec4(0, 0, origin.x, window.y), glm::ivec4(end.x, 0, window.x - end.x, window.y),
          glm::ivec4(0, 0, window.x, origin.y), glm::ivec4(0, end.y, window.x, window.y - end.y)}) {
        if (bar.z > 0 && bar.w > 0)
            ClearWindowPart(bar, kBlack);
    }
}

// Triangles of fewer pixels than this, on average, are more than the eye can tell apart at that size.
constexpr float kLeastPixelsATriangle = 20;

void DrawBatches(const View& view, Batches batches, MeshDetail detail, std::string_view pass = "") {
    for (const Batch& batch : batches)
        batch.Draw(view, detail, pass);
}

// The radius on the screen, in pixels, of the batch's largest copy.
float PixelRadius(const View& view, const Batch& batch) {
    // Level, unless the camera looks straight down.
    const Vec3 level = std::abs(view.forward.y) < 0.99f ? kUp : kForward;
    const Vec3 across = Normalized(glm::cross(level, view.forward)) * batch.mesh->Radius();
    float most = 0;
    for (const MeshInstance& instance : batch.instances) {
        const Vec3 place(instance.worldRows[0].w, instance.worldRows[1].w, instance.worldRows[2].w);
        const float scale = Length(Vec3(instance.worldRows[0].x, instance.worldRows[1].x, instance.worldRows[2].x));
        const Vec4 middle = view.viewProjection * Vec4(place, 1),
                   side = view.viewProjection * Vec4(place + across * scale, 1);
        if (middle.w > 0 && side.w > 0)
            most = std::max(most, std::abs(side.x / side.w - middle.x / middle.w));
    }
    return most * static_cast<float>(Screen::PixelSize().x) / 2;
}

// What moves at high quality has its fine level, unless it is so small on the screen that the fine triangles would
// be a few pixels each: a crowd of monsters, seen from afar, has its coarse level.
void DrawMovers(const View& view, Batches batches, bool highQuality) {
    for (const Batch& batch : batches) {
        MeshDetail detail = highQuality ? MeshDetail::Fine : MeshDetail::Coarse;
        if (highQuality) {
            const float radius = PixelRadius(view, batch);
            const auto corners = static_cast<float>(batch.mesh->Data(MeshDetail::Fine).indices.size());
            if (kPi * radius * radius < corners / 3 * kLeastPixelsATriangle)
                detail = MeshDetail::Coarse;
        }
        // Small on the screen, and mostly of flat faces, which light alike at their corners and inside.
        batch.Draw(view, detail, "VERTEX_LIGHT");
    }
}

} // namespace

FrameRenderer::FrameRenderer() : m_ComposeWorld("world", kComposeWorld) {
    KeepFreedMemory();
}

void FrameRenderer::Draw(bool highQuality, std::span<const LooseMesh> loose, Overlay* overlay) {
    m_HighQuality = highQuality;
    const std::vector<Camera*> cameras = Camera::InDrawingOrder();
    if (!cameras.empty()) {
        Gather(*cameras.front(), loose, m_List);
        const std::span others = std::span(cameras).subspan(1);
        if (cameras.front()->m_Background && !m_List.Scenery().empty() &&
            std::ranges::none_of(others, [](const Camera* camera) { return camera->m_Background.has_value(); }))
            return DrawWorld(ViewOf(*cameras.front()), m_List, *cameras.front()->m_Background,
                             Over{*cameras.front(), others, loose, overlay});
    }
    BeginWindow();
    RenderTarget::ClearColor(kBlack);
    RenderTarget::ClearDepth();
    if (cameras.empty())
        return;
    DrawCamera(*cameras.front(), m_List, overlay);
    DrawCameras(std::span(cameras).subspan(1), loose, overlay);
}

void FrameRenderer::DrawCameras(std::span<Camera* const> cameras, std::span<const LooseMesh> loose, Overlay* overlay) {
    for (Camera* camera : cameras) {
        Gather(*camera, loose, m_Canvases);
        DrawCamera(*camera, m_Canvases, overlay);
    }
}

template <class Drawing>
void FrameRenderer::DrawInto(RenderTarget& layer, const Drawing& draw) {
    m_Screen = &layer;
    BeginScreen();
    RenderTarget::ClearColor(kClear);
    draw();
    m_Screen = nullptr;
}

void FrameRenderer::DrawOwnCanvases(Camera& camera, Overlay* overlay) {
    if (!overlay)
        return;
    overlay->Begin(camera);
    DrawOverlay(overlay, INT_MAX);
    overlay->End();
}

void FrameRenderer::DrawCamera(Camera& camera, const DrawList& list, Overlay* overlay) {
    const View view = ViewOf(camera);
    if (overlay)
        overlay->Begin(camera);
    if (camera.m_Background)
        DrawWorld(view, list, *camera.m_Background, std::nullopt);
    else
        DrawAmongCanvases(view, list, overlay);
    DrawOverlay(overlay, INT_MAX);
    if (overlay)
        overlay->End();
}

View FrameRenderer::ViewOf(const Camera& camera) {
    return {camera.ProjectionMatrix() * camera.ViewMatrix(), camera.GetTransform().Forward(),
            camera.m_Background ? Sunlight::Current() : Lighting()};
}

void FrameRenderer::BeginScreen() {
    if (m_Screen)
        m_Screen->Begin(Screen::PixelSize());
    else
        BeginWindow();
}

void FrameRenderer::DrawOverlay(Overlay* overlay, int sortingOrder) {
    BeginScreen();
    if (overlay)
        overlay->DrawUpTo(sortingOrder);
    glDisable(GL_SCISSOR_TEST);
}

void FrameRenderer::Gather(const Camera& camera, std::span<const LooseMesh> loose, DrawList& list) {
    list.Begin(camera.GetTransform().Rotation());
    for (Renderer* renderer : RunningList<Renderer>::All()) {
        if (camera.Sees(renderer->GetObject().Layer()))
            renderer->Submit(list);
    }
    for (const LooseMesh& item : loose) {
        if (camera.Sees(item.layer))
            list.BatchFor(item.mesh, item.material, {}).Add(item.world, item.material->GetColor());
    }
    list.Sort();
}

void FrameRenderer::DrawWorld(const View& view, const DrawList& list, Color background, std::optional<Over> over) {
    if (list.Scenery().empty()) {
        ClearDisplay(background);
        return DrawModels(view, list.Movers());
    }
    m_Scenery.Update({view, background, Screen::PixelSize(), LayerSize()}, list.Scenery(), m_Layer);
    if (!m_HighQuality)
        return DrawWorldOnWindow(view, list.Movers(), over);
    // At high quality the layer is larger than the screen, and the shadows fall on the scenery alone: what moves is
    // drawn on a clear layer and laid over the shadowed scenery when the frame is composed.
    // The layer starts clear over the scenery's depth, by a pass that the shading threads run: a copy of the depth
    // would be made on this thread, with the threads idle.
    m_Layer.Begin(LayerSize());
    RenderTarget::ClearDepth();
    m_Scenery.Depth().BindDepthValues(1);
    m_ClearOverScenery.Draw(BlendMode::Opaque);
    m_Shadows.Draw(view, list.Movers(), Screen::PixelSize());
    // The canvases do not depend on the world's pixels. They are drawn into a layer of their own, the world camera's
    // (health bars and the like) and then the windows', to be shaded while this thread sets up the movers, and come
    // over the world in the pass that composes it.
    if (over) {
        DrawInto(m_CanvasLayer, [&] {
            DrawOwnCanvases(over->world, over->overlay);
            DrawCameras(over->windows, over->loose, over->overlay);
        });
    } else {
        // Nothing comes over the world.
        m_CanvasLayer.Begin({1, 1});
        RenderTarget::ClearColor(kClear);
    }
    m_Layer.Begin(LayerSize());
    DrawMovers(view, list.Movers(), true);
    RenderTarget& shadows = m_Shadows.Soften();
    BeginCoveredWindow();
    m_Scenery.Picture().BindColor(0, false);
    m_Layer.BindColor(1, true);
    shadows.BindColor(2);
    m_CanvasLayer.BindColor(3, false);
    m_ComposeWorld.Draw(BlendMode::Opaque, {GroundShadows::Darkening(view.lighting), 0});
}

// At low quality the movers' layer would be as large as the screen and nothing casts a shadow, so the world needs no
// composition: the window starts as the scenery, colour and depth, and all else is drawn straight over it. Each part
// is handed to the rasteriser's threads once it is set up, to be shaded while this thread sets up the next.
void FrameRenderer::DrawWorldOnWindow(const View& view, Batches movers, const std::optional<Over>& over) {
    // The layers hold nothing meanwhile: the movers' one is as large as the supersampled scenery once it has drawn it.
    for (RenderTarget* layer : {&m_Layer, &m_CanvasLayer})
        layer->Free();
    BeginCoveredWindow();
    RenderTarget::ClearDepth();
    m_Scenery.Picture().BindColor(0, false);
    m_Scenery.Depth().BindDepthValues(1);
    m_CopyScenery.Draw(BlendMode::Opaque);
    RenderTarget::Flush();
    DrawMovers(view, movers, false);
    RenderTarget::Flush();
    // Nothing else in the window is hidden by the world's depth: the canvases' own meshes, say, hide only each other,
    // as they would in a layer of their own.
    RenderTarget::ClearDepth();
    if (!over)
        return;
    DrawOwnCanvases(over->world, over->overlay);
    DrawCameras(over->windows, over->loose, over->overlay);
}

void FrameRenderer::DrawAmongCanvases(const View& view, const DrawList& list, Overlay* overlay) {
    for (Batches left = list.Movers(); !left.empty();) {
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
    m_ModelLayer.Begin(LayerSize());
    RenderTarget::ClearColor(kClear);
    RenderTarget::ClearDepth();
    DrawBatches(view, batches, MeshDetail::CloseUp);
    BeginScreen();
    m_ModelLayer.BindColor(0, m_HighQuality);
    m_Copy.Draw(BlendMode::Alpha);
}

Int2 FrameRenderer::LayerSize() const {
    return m_HighQuality ? Screen::PixelSize() * 3 / 2 : Screen::PixelSize();
}

} // namespace spire
