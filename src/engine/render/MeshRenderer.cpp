/*
 * Offers a mesh to the draw list once for each material, and can merge the meshes of an object and
 * those below it into one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/frame/DrawList.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<MeshRenderer> s_MeshRenderer("MeshRenderer");

} // namespace

std::shared_ptr<Mesh> MeshRenderer::BakePose() const {
    // Each part goes from its own space to the world and from there into this object's space, so
    // the baked mesh does not depend on where the object stands.
    const Mat4 toOwn = Inverse(GetTransform().WorldMatrix());
    std::vector<MeshData> pose(1);
    for (const MeshRenderer* part : GetObject().GetComponentsInChildren<MeshRenderer>()) {
        if (part->m_Mesh && part->IsEnabled())
            pose[0].Append(part->m_Mesh->Data(MeshDetail::Coarse), toOwn * part->GetTransform().WorldMatrix());
    }
    return std::make_shared<Mesh>(std::move(pose));
}

void MeshRenderer::Submit(DrawList& list) {
    if (!m_Mesh)
        return;
    for (const auto& material : SharedMaterials()) {
        // Decided for each material: a blended one casts no shadow, even when m_CastsShadow is
        // set.
        const bool opaque = material->State().blend == BlendMode::Opaque;
        list.BatchFor(m_Mesh, material, {m_SortingOrder, m_IsScenery, m_CastsShadow && opaque})
            .Add(GetTransform().WorldMatrix(), material->GetColor() * m_Tint);
    }
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", m_Mesh);
    fields("scenery", m_IsScenery);
    fields("shadow", m_CastsShadow);
}

} // namespace spire
