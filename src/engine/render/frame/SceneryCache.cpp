/*
 * Keeps a picture and a depth plane of the scenery, and redraws them only when the frame or the
 * batches differ from those last drawn. A redraw first renders depth along the sunlight and
 * straight down, then draws the lit meshes into the caller's canvas at twice the size, copies out
 * the depth and shrinks the colour into the picture. The remembered frame and batches are both
 * what later calls compare against and what the drawing reads, so they are set before it starts.
 */
#include "engine/render/frame/SceneryCache.h"

#include "engine/render/Graphics.h"
#include "engine/render/MeshShaders.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <cmath>

namespace spire {
namespace {

constexpr int kSupersampling = 2;
constexpr Int2 kSunMapSize{2048, 2048};
constexpr Int2 kSkyMapSize{1024, 1024};
// Shadows are caught between these heights.
constexpr float kLowest = -2, kHighest = 5;
// How far outside the picture a thing may stand and still cast into it.
constexpr float kCasterReach = 20;

// Looks along `direction` at just the part of the world that the camera sees.
Mat4 FitLight(Vec3 direction, const Mat4& viewProjection) {
    // Only turns, without moving: the bounds gathered below place the box.
    const Mat4 toLight = ComposeMatrix({}, Inverse(LookRotation(direction, kForward)), Vec3(1));
    const Mat4 toWorld = Inverse(viewProjection);
    Vec3 min(INFINITY), max(-INFINITY);
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec4 nearEnd = toWorld * Vec4(corner, -1, 1), farEnd = toWorld * Vec4(corner, 1, 1);
        const Vec3 from = Vec3(nearEnd) / nearEnd.w, to = Vec3(farEnd) / farEnd.w;
        for (const float height : {kLowest, kHighest}) {
            // The share of the way from the near to the far end at which the ray passes this
            // height: from 10 down to -10, height 5 gives 0.25 and height -2 gives 0.6. A level
            // ray never crosses, so its two ends are taken instead.
            const float share = from.y == to.y ? height > 0 : (from.y - height) / (from.y - to.y);
            const Vec3 seen = TransformPoint(toLight, Lerp(from, to, share));
            min = glm::min(min, seen);
            max = glm::max(max, seen);
        }
    }
    // Depth grows along the light, so lowering the near side takes in casters that stand between
    // the light and the visible part.
    return glm::orthoLH_NO(min.x - 1, max.x + 1, min.y - 1, max.y + 1, min.z - kCasterReach, max.z + 1) * toLight;
}

} // namespace

SceneryCache::SceneryCache() : m_DepthOnly("depth", kMeshVertexShader, "void main() {}") {}

void SceneryCache::Update(const Frame& frame, Batches scenery, RenderTarget& canvas) {
    if (Shows(frame, scenery))
        return;
    m_Frame = frame;
    m_Scenery.assign(scenery.begin(), scenery.end());
    for (Batch& batch : m_Scenery)
        batch.material = batch.material->Copy();
    DrawLit(canvas);
    // Begin comes first, as the copy goes into the target begun last and scales to its size.
    m_Depth.Begin(frame.depthSize);
    m_Depth.CopyDepth(canvas);
    m_Picture.Begin(frame.size);
    canvas.BindColor(0);
    m_Shrink.Draw(BlendMode::Opaque);
}

bool SceneryCache::Shows(const Frame& frame, Batches scenery) const {
    // In any order, since that shifts as other renderers come and go.
    const auto alike = [](const Batch& a, const Batch& b) {
        return a.mesh == b.mesh && a.role == b.role && a.material->BatchesWith(*b.material) &&
               std::ranges::is_permutation(a.instances, b.instances);
    };
    // Duplicates count: two equal batches need two equal partners.
    return frame == m_Frame && std::ranges::is_permutation(scenery, m_Scenery, alike);
}

void SceneryCache::DrawLit(RenderTarget& canvas) {
    const View& view = m_Frame.view;
    const Mat4 sunMatrix = FitLight(-view.lighting.toSun, view.viewProjection);
    const Mat4 skyMatrix = FitLight(-kUp, view.viewProjection);
    // Needed for this one redraw, so their textures go when the function returns.
    RenderTarget sunDepth(RenderTarget::Planes::Depth), skyDepth(RenderTarget::Planes::Depth);
    DrawShadowMap(sunDepth, kSunMapSize, sunMatrix);
    DrawShadowMap(skyDepth, kSkyMapSize, skyMatrix);

    canvas.Begin(m_Frame.size * kSupersampling);
    RenderTarget::ClearColor(m_Frame.background);
    RenderTarget::ClearDepth();
    sunDepth.BindDepth(0);
    skyDepth.BindDepth(1);
    for (const Batch& batch : m_Scenery) {
        const Program* program = batch.material->Use(batch.IsOpaque() ? "SCENERY" : "", 2);
        if (!program)
            continue;
        view.Apply(*program);
        // The unit that skyDepth was bound to above; the sun's map is at 0, where a sampler starts
        // after linking.
        program->SetTextureUnit("uSkyDepth", 1);
        program->Set("uSunMatrix", sunMatrix);
        program->Set("uSkyMatrix", skyMatrix);
        batch.mesh->Draw(MeshDetail::CloseUp, batch.instances);
        Graphics::Finish();
    }
}

void SceneryCache::DrawShadowMap(RenderTarget& target, Int2 size, const Mat4& viewProjection) {
    target.Begin(size);
    // Cleared even if the program then fails, which leaves a map at the farthest depth, with no
    // casters in it.
    RenderTarget::ClearDepth();
    if (!m_DepthOnly.Use())
        return;
    DrawState{.blend = BlendMode::Opaque, .depthTest = true, .depthWrite = true, .cullBack = true}.Apply();
    m_DepthOnly.Set("uViewProjection", viewProjection);
    DrawShadowCasters(m_Scenery, MeshDetail::CloseUp);
    // A software rasteriser holds every triangle of a pass in memory until the pass is done.
    Graphics::Finish();
}

} // namespace spire
