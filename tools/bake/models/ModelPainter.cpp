// A <model> inside a sprite: a picture of a template's meshes, drawn with the care that scenery gets.
#include "bake/sprites/Svg.h"
#include "engine/Engine.h"
#include "engine/core/Statics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/frame/SceneryCache.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace spire {
namespace {

// Kept for the whole bake, with its compiled shaders.
struct Studio : Singleton<Studio> {
    SceneryCache cache;
    RenderTarget canvas{RenderTarget::Planes::ColorAndDepth};
};

struct Portrait {
    std::string model;
    // How far the model turns from looking straight at the viewer, and how high the viewer stands.
    float turn = -30;
    float pitch = 22;
    // At 1 the model just fills the picture. The shift is in halves of the picture.
    float zoom = 1;
    Vec2 shift;

    void Describe(Fields& fields) {
        fields("of", model);
        fields("turn", turn);
        fields("pitch", pitch);
        fields("zoom", zoom);
        fields("shift", shift);
    }
};

DrawList Gather(const Template& model, float turn) {
    const std::unique_ptr<SceneObject> copy = model.Root().Clone();
    copy->GetTransform().SetLocalEulerAngles({0, 180 + turn, 0});
    DrawList list;
    for (MeshRenderer* renderer : copy->GetComponentsInChildren<MeshRenderer>()) {
        renderer->m_IsScenery = true;
        renderer->Submit(list);
    }
    list.Sort();
    return list;
}

View Frame(Batches batches, const Portrait& portrait, Int2 pixels) {
    const Quat looking = FromEuler({portrait.pitch, 0, 0});
    const Mat4 toView = ComposeMatrix({}, Inverse(looking), Vec3(1));
    Vec3 min(INFINITY), max(-INFINITY);
    for (const Batch& batch : batches) {
        for (const auto& [rows, tint] : batch.instances) {
            for (const MeshVertex& vertex : batch.mesh->Data(MeshDetail::CloseUp).vertices) {
                const Vec4 local(vertex.position, 1);
                const Vec3 seen =
                    TransformPoint(toView, {Dot(rows[0], local), Dot(rows[1], local), Dot(rows[2], local)});
                min = glm::min(min, seen);
                max = glm::max(max, seen);
            }
        }
    }
    const Vec2 perPixel = Vec2(max - min) / Vec2(pixels);
    const Vec2 half = Vec2(pixels) * std::max(perPixel.x, perPixel.y) * 0.5f / portrait.zoom;
    const Vec2 centre = Vec2(min + max) * 0.5f - portrait.shift * half;
    const Vec2 from = centre - half, to = centre + half;
    return {glm::orthoLH_NO(from.x, to.x, from.y, to.y, min.z - 1, max.z + 1) * toView, looking * kForward};
}

// How much the background shows through is the difference between a picture on white and one on black.
uint32_t Matte(uint32_t onBlack, uint32_t onWhite) {
    const auto channel = [](uint32_t pixel, int index) { return static_cast<float>(pixel >> 8 * index & 255) / 255; };
    const float alpha = Clamp01(1 - channel(onWhite, 1) + channel(onBlack, 1));
    const auto straight = [&](int index) { return alpha > 0 ? channel(onBlack, index) / alpha : 0; };
    return Color{straight(0), straight(1), straight(2), alpha}.Pack();
}

Bitmap PaintModel(const Element& element, Int2 pixels, BundleBuilder& bundle) {
    Portrait portrait;
    Fields::Of(portrait).Read(element);
    element.Require("of");
    const DrawList list = Gather(*bundle.Baked().Load<Template>(portrait.model), portrait.turn);
    if (list.Scenery().empty())
        throw element.Error("{0} has no meshes", portrait.model);

    Engine::Current().OpenWindow();
    const View view = Frame(list.Scenery(), portrait, pixels);
    Studio& studio = Studio::GetInstance();
    const auto drawOn = [&](Color background) {
        studio.cache.Update({view, background, pixels, pixels}, list.Scenery(), studio.canvas);
        studio.cache.Picture().Begin(pixels);
        return RenderTarget::Read({0, 0}, pixels);
    };
    Bitmap picture = drawOn(kBlack);
    std::ranges::transform(picture.pixels, drawOn(kWhite).pixels, picture.pixels.begin(), Matte);
    return picture;
}

const RegisterPainter s_Painter("model", PaintModel);
const RegisterMainThread s_MainThread("model");

} // namespace
} // namespace spire
