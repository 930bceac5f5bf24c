// Everything that one camera sees in one frame, gathered into as few draw calls as can be.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/frame/View.h"

namespace spire {

// One draw call: copies of a mesh that differ only in placement and colour.
struct Batch {
    struct Role {
        int sortingOrder = 0;
        bool isScenery = false;
        bool castsShadow = false;

        friend bool operator==(const Role&, const Role&) = default;
    };

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Role role;
    std::vector<MeshInstance> instances;

    bool IsOpaque() const { return material->State().blend == BlendMode::Opaque; }
    void Add(const Mat4& world, Color color) { instances.emplace_back(world, IsOpaque() ? color.WithAlpha(1) : color); }
    // With the material's program for that pass.
    void Draw(const View& view, MeshDetail detail, std::string_view pass = "") const;
};

using Batches = std::span<const Batch>;

// Draws the shapes alone, without their materials, with the program and the state in use.
void DrawShadowCasters(Batches batches, MeshDetail detail);

class DrawList {
public:
    // Empties the list, but keeps its memory.
    void Begin(Quat cameraRotation);
    // For what turns to face the camera.
    Quat CameraRotation() const { return m_CameraRotation; }

    // Valid until the next call.
    Batch& BatchFor(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material, Batch::Role role);

    // Orders the batches by sorting order, then by render queue, then as they came. Distance plays no part.
    void Sort();
    // These two hold after `Sort`.
    Batches Scenery() const { return {m_Batches.data(), m_SceneryCount}; }
    Batches Movers() const { return {m_Batches.data() + m_SceneryCount, m_Count - m_SceneryCount}; }

private:
    // Those from `m_Count` on are spare.
    std::vector<Batch> m_Batches;
    size_t m_Count = 0;
    size_t m_SceneryCount = 0;
    Quat m_CameraRotation;
};

} // namespace spire
