/*
 * Collects what the game wants drawn and hands it to the `FrameRenderer`. `DrawMesh` gathers loose
 * meshes for the current frame, and `DrawFrame` passes them on with the quality and the overlay,
 * then notes how many draw calls that took. `Capture` draws through the engine and reads the
 * display back, and `FloorMilliseconds` times a bare frame.
 */
#include "engine/render/Graphics.h"

#include "engine/Engine.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/CoverPass.h"
#include "engine/render/frame/FrameRenderer.h"
#include "engine/render/gpu/RenderTarget.h"

#include <algorithm>
#include <chrono>

#include <epoxy/gl.h>

namespace spire {
namespace {

struct State : Singleton<State> {
    int quality = Graphics::kHighQuality;
    int drawCalls = 0;
    Overlay* overlay = nullptr;
    std::vector<LooseMesh> loose;
    int64_t looseFrame = 0;
    FrameRenderer renderer;

    // Frames that are not drawn must forget theirs too.
    std::vector<LooseMesh>& LooseMeshesOfThisFrame() {
        // The first use in a new frame empties the list. `DrawFrame` comes through here as well,
        // so a frame without loose meshes does not show those of an earlier one.
        if (std::exchange(looseFrame, Time::FrameCount()) != Time::FrameCount())
            loose.clear();
        return loose;
    }
};

} // namespace

void Graphics::SetQualityLevel(int level) {
    State::GetInstance().quality = level;
}

int Graphics::QualityLevel() {
    return State::GetInstance().quality;
}

void Graphics::DrawMesh(std::shared_ptr<Mesh> mesh, const Mat4& world, std::shared_ptr<Material> material, int layer) {
    // The list shares ownership, so the caller may let go of both before the frame is drawn.
    if (mesh && material)
        State::GetInstance().LooseMeshesOfThisFrame().push_back({std::move(mesh), world, std::move(material), layer});
}

void Graphics::SetOverlay(Overlay* overlay) {
    State::GetInstance().overlay = overlay;
}

void Graphics::DrawFrame() {
    State& state = State::GetInstance();
    // The counter runs on, so the difference is this frame's share.
    const int64_t before = VertexBuffer::DrawCalls();
    state.renderer.Draw(state.quality > kLowQuality, state.LooseMeshesOfThisFrame(), state.overlay);
    state.drawCalls = static_cast<int>(VertexBuffer::DrawCalls() - before);
}

void Graphics::Finish() {
    glFinish();
}

int Graphics::DrawCalls() {
    return State::GetInstance().drawCalls;
}

Bitmap Graphics::Capture() {
    Engine::Current().Draw();
    Bitmap picture = RenderTarget::Read(Screen::PixelOrigin(), Screen::PixelSize());
    // Black has no colour bits, so this sets the alpha alone and the picture is opaque.
    for (uint32_t& pixel : picture.pixels)
        pixel |= kBlack.Pack();
    return picture;
}

double Graphics::FloorMilliseconds(int repeats) {
    // A picture with detail, so that reading it costs what reading a real one does.
    constexpr int kSide = 512;
    Bitmap picture({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x)
            picture.At(x, y) = Color{x / float(kSide), y / float(kSide), ((x ^ y) & 255) / 255.f, 0.8f}.Pack();
    }
    Texture texture(std::move(picture));
    CoverPass pass("floor", "oColor = texture(uInput0, vUv);");
    RenderTarget target(RenderTarget::Planes::Color);

    std::vector<double> times;
    for (int i = 0; i < std::max(repeats, 1); ++i) {
        const auto start = std::chrono::steady_clock::now();
        target.Begin(Screen::PixelSize());
        RenderTarget::ClearColor(kBlack);
        texture.Bind(0);
        pass.Draw(BlendMode::Alpha);
        // OpenGL queues its work, so the clock must run until it is done.
        Finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Finds the median without a full sort; of four times it is the third smallest. There is at
    // least one time, even for `repeats` of 0.
    std::ranges::nth_element(times, times.begin() + static_cast<ptrdiff_t>(times.size() / 2));
    return times[times.size() / 2];
}

} // namespace spire
