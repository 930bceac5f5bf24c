/*
 * Keeps a renderer's materials, tint and sorting order. The methods that hand out or replace
 * materials first go through SharedMaterials, which drops null entries and falls back on the
 * default, so there is a front element to use.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Fields.h"

namespace spire {

const Renderer::Materials& Renderer::SharedMaterials() {
    std::erase(m_Materials, nullptr);
    if (m_Materials.empty())
        m_Materials.push_back(DefaultMaterial());
    return m_Materials;
}

const Renderer::Materials& Renderer::OwnMaterials() {
    SharedMaterials();
    // Later calls return the same copies, so changes made to them last.
    if (!std::exchange(m_OwnsMaterials, true)) {
        for (std::shared_ptr<Material>& material : m_Materials)
            material = material->Copy();
    }
    return m_Materials;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SharedMaterials();
    m_Materials.front() = std::move(material);
    // The new material may be shared, so the next OwnMaterials copies the whole list again.
    m_OwnsMaterials = false;
}

std::optional<Vec4> Renderer::GetAnimated(AnimatedProperty property) const {
    return GetAnimatedColor(m_Tint, property);
}

void Renderer::SetAnimated(AnimatedProperty property, Vec4 value) {
    m_Tint = WithAnimatedColor(m_Tint, property, value);
}

void Renderer::Describe(Fields& fields) {
    fields("material", m_Materials);
    fields("sortingOrder", m_SortingOrder);
    fields("tint", m_Tint);
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const {
    static const auto s_Lit = std::make_shared<Material>(Shader::Find(Shader::kLit));
    return s_Lit;
}

} // namespace spire
