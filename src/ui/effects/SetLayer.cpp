#include "ui/effects/SetLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "framework/util/Tool.h"

namespace spire {
namespace {

const RegisterComponent<SetLayer> s_SetLayer("SetLayer");

} // namespace

void SetLayer::OnSetLayer() {
    if (m_Prefab && m_Prefab->AssetInst && !m_Layer.empty())
        SetLayerRecursively(*m_Prefab->AssetInst);
}

void SetLayer::SetLayerRecursively(SceneObject& object) const {
    if (const auto layer = Layers::FromName(m_Layer))
        Tool::SetLayerWithChild(object, *layer);
    else
        Log::Error("{0}: there is no layer \"{1}\"", GetObject().Path(), m_Layer);
}

void SetLayer::Describe(Fields& fields) {
    fields("layer", m_Layer);
    fields("holder", m_Prefab);
}

void SetLayer::Awake() {
    if (m_Prefab)
        m_Prefab->InnerCall.Add(this, &SetLayer::OnSetLayer);
}

} // namespace spire
