#include "engine/render/frame/GroundShadows.h"

namespace spire {
namespace {

constexpr const char* kBlur = R"(
    oColor = (texture(uInput0, vUv + uParameter.xy) + texture(uInput0, vUv - uParameter.xy) +
              texture(uInput0, vUv + uParameter.zw) + texture(uInput0, vUv - uParameter.zw)) * 0.25;
)";

constexpr const char* kGroundVertex = R"(
layout(location = 0) in vec2 aGround;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * vec4(aGround.x, 0, aGround.y, 1); }
)";

// Below zero where the corners run clockwise seen from above.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 ab = b - a, ac = c - a;
    return ab.x * ac.y - ab.y * ac.x;
}

} // namespace

GroundShadows::GroundShadows()
    : m_Flat("shadow", kGroundVertex, "out vec4 oColor; void main() { oColor = vec4(1); }"), m_Blur("blur", kBlur) {}

void GroundShadows::Draw(const View& view, Batches movers, Int2 screenSize) {
    m_Sharp.Begin(screenSize / 2);
    RenderTarget::ClearColor(kClear);
    Press(movers, view.lighting.toSun);
    if (m_Triangles.empty() || !m_Flat.Use())
        return;
    DrawState{.blend = BlendMode::Opaque}.Apply();
    m_Flat.Set("uViewProjection", view.viewProjection);
    m_Pressed.Upload(m_Corners, m_Triangles);
    m_Pressed.Draw(0, m_Triangles.size());
}

void GroundShadows::Press(Batches movers, Vec3 toSun) {
    // Along the sun's rays, each point of height 1 comes down this far across the ground.
    const Vec2 slant = Vec2(toSun.x, toSun.z) / std::max(toSun.y, 0.2f);
    m_Corners.clear();
    m_Triangles.clear();
    for (const Batch& batch : movers) {
        if (!batch.role.castsShadow)
            continue;
        const MeshData& shape = batch.mesh->Data(MeshDetail::Silhouette);
        for (const MeshInstance& instance : batch.instances) {
            const size_t first = m_Corners.size();
            const std::array<Vec4, 3>& rows = instance.worldRows;
            for (const MeshVertex& vertex : shape.vertices) {
                const Vec4 point(vertex.position, 1);
                m_Corners.push_back(Vec2(glm::dot(rows[0], point), glm::dot(rows[2], point)) -
                                    slant * glm::dot(rows[1], point));
            }
            // Pressed flat, a face towards the sun and one away from it turn opposite ways and, in a closed shape,
            // cover the same ground: those that the camera, above the ground, sees from behind are left out.
            const Vec2* corners = m_Corners.data() + first;
            for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
                const uint32_t a = shape.indices[i], b = shape.indices[i + 1], c = shape.indices[i + 2];
                if (Turn(corners[a], corners[b], corners[c]) < 0) {
                    const auto base = static_cast<uint32_t>(first);
                    m_Triangles.insert(m_Triangles.end(), {base + a, base + b, base + c});
                }
            }
        }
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
