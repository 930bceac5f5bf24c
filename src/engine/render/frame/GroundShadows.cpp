#include "engine/render/frame/GroundShadows.h"

#include "engine/render/MeshShaders.h"

namespace spire {
namespace {

constexpr const char* kBlur = R"(
    oColor = (texture(uInput0, vUv + uParameter.xy) + texture(uInput0, vUv - uParameter.xy) +
              texture(uInput0, vUv + uParameter.zw) + texture(uInput0, vUv - uParameter.zw)) * 0.25;
)";

// Takes every point along the sun's rays to the height 0.
Mat4 Flattening(Vec3 toSun) {
    const float rise = std::max(toSun.y, 0.2f);
    Mat4 matrix(1);
    matrix[1] = {-toSun.x / rise, 0, -toSun.z / rise, 0};
    return matrix;
}

} // namespace

GroundShadows::GroundShadows()
    : m_Flat("shadow", kMeshVertexShader, "out vec4 oColor; void main() { oColor = vec4(1); }"),
      m_Blur("blur", kBlur) {}

void GroundShadows::Draw(const View& view, Batches movers, Int2 screenSize) {
    m_Sharp.Begin(screenSize / 2);
    RenderTarget::ClearColor(kClear);
    if (m_Flat.Use()) {
        DrawState{.blend = BlendMode::Opaque, .cullBack = true}.Apply();
        m_Flat.Set("uViewProjection", view.viewProjection * Flattening(view.lighting.toSun));
        DrawShadowCasters(movers, MeshDetail::Silhouette);
    }
}

RenderTarget& GroundShadows::Soften() {
    m_Soft.Begin(m_Sharp.Size() / 2);
    m_Sharp.BindColor(0);
    const Vec2 texel = 1.f / Vec2(m_Sharp.Size());
    m_Blur.Draw(BlendMode::Opaque, {texel, texel.x, -texel.y});
    return m_Soft;
}

Vec3 GroundShadows::Darkening(const Lighting& lighting) {
    const Vec3 sun = Vec3(lighting.sun.ToVec4()) * Clamp01(lighting.toSun.y);
    return sun / glm::max(sun + Vec3(lighting.sky.ToVec4()), 0.01f);
}

} // namespace spire
