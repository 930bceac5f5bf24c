#include "ui/effects/ScrollingUVs.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<ScrollingUVs> s_ScrollingUVs("ScrollingUVs");

} // namespace

void ScrollingUVs::Describe(Fields& fields) {
    fields("material", materialIndex);
    fields("rate", uvAnimationRate);
    fields("texture", textureName);
}

void ScrollingUVs::Start() {
    m_Renderer = GetComponent<Renderer>();
    if (m_Renderer && materialIndex < m_Renderer->OwnMaterials().size())
        m_Material = m_Renderer->OwnMaterials()[materialIndex];
}

void ScrollingUVs::LateUpdate() {
    m_UvOffset += uvAnimationRate * Time::Delta();
    if (m_Material && m_Renderer && m_Renderer->IsEnabled())
        m_Material->SetTextureOffset(textureName, m_UvOffset);
}

} // namespace spire
