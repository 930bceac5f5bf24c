/*
 * Gathers copies of meshes into batches that are reused from frame to frame. `Begin` empties them,
 * `BatchFor` finds or opens one, and `Sort` puts the scenery in front, so that the scenery and the
 * movers are two spans of one array, split at `m_SceneryCount`.
 */
#include "engine/render/frame/DrawList.h"

#include <algorithm>

namespace spire {

void Batch::Draw(const View& view, MeshDetail detail, std::string_view pass) const {
    if (const Program* program = material->Use(pass)) {
        view.Apply(*program);
        mesh->Draw(detail, instances);
    }
}

void DrawShadowCasters(Batches batches, MeshDetail detail) {
    for (const Batch& batch : batches) {
        if (batch.role.castsShadow)
            batch.mesh->Draw(detail, batch.instances);
    }
}

void DrawList::Begin(Quat cameraRotation) {
    m_CameraRotation = cameraRotation;
    // Spare batches are emptied too, so the list keeps no mesh or material alive, while each
    // instance vector keeps its capacity.
    for (Batch& batch : m_Batches) {
        batch.mesh = nullptr;
        batch.material = nullptr;
        batch.instances.clear();
    }
    m_Count = m_SceneryCount = 0;
}

Batch& DrawList::BatchFor(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material,
                          Batch::Role role) {
    for (Batch& batch : std::span(m_Batches.data(), m_Count)) {
        if (batch.mesh == mesh && batch.role == role && batch.material->BatchesWith(*material))
            return batch;
    }
    // Growing may move the batches, which ends the life of references handed out earlier.
    if (m_Count == m_Batches.size())
        m_Batches.emplace_back();
    Batch& batch = m_Batches[m_Count++];
    batch.mesh = mesh;
    batch.material = material;
    batch.role = role;
    m_SceneryCount += role.isScenery;
    return batch;
}

void DrawList::Sort() {
    // The sort is stable, so batches with equal keys stay in the order they came.
    std::ranges::stable_sort(std::span(m_Batches.data(), m_Count), {}, [](const Batch& batch) {
        // False sorts before true, hence the negation: scenery comes before any mover, even one
        // with a lower sorting order.
        return std::tuple(!batch.role.isScenery, batch.role.sortingOrder, batch.material->RenderQueue());
    });
}

} // namespace spire
