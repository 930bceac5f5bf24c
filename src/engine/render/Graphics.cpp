#include "engine/render/Graphics.h"

#include "engine/Engine.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/frame/FrameRenderer.h"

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
    if (mesh && material)
        State::GetInstance().LooseMeshesOfThisFrame().push_back({std::move(mesh), world, std::move(material), layer});
}

void Graphics::SetOverlay(Overlay* overlay) {
    State::GetInstance().overlay = overlay;
}

void Graphics::DrawFrame() {
    State& state = State::GetInstance();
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
    for (uint32_t& pixel : picture.pixels)
        pixel |= kBlack.Pack();
    return picture;
}

} // namespace spire
