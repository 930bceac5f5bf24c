// A set of templates that are instantiated by name.
#pragma once

#include "engine/scene/Template.h"

namespace spire {

class PrefabPool : public Component {
public:
    // A new object at the top of the scene from the first template of that name; null without one.
    SceneObject* GetPrefab(std::string_view name) const;

    void Describe(Fields& fields) override;

    std::vector<std::shared_ptr<Template>> m_Prefabs;
};

} // namespace spire
