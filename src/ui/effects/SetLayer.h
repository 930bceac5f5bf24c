// Moves what a `PrefabHolder` makes onto another layer, as soon as it is there.
#pragma once

#include "assets/holders/PrefabHolder.h"

namespace spire {

class SetLayer : public Component {
public:
    void OnSetLayer();
    void SetLayerRecursively(SceneObject& object) const;

    void Describe(Fields& fields) override;
    void Awake() override;

    std::string m_Layer;
    Handle<PrefabHolder> m_Prefab;
};

} // namespace spire
