// What the battle finds in a tower's model: the turning head, the muzzles and where the level label sits.
#pragma once

#include "engine/scene/Component.h"

namespace spire {

class Transform;

class TowerRender : public Component {
public:
    struct FireCtrl {
        Handle<SceneObject> m_Fire;
        // The first is copied for every shot.
        std::vector<Handle<SceneObject>> m_FireEffs;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    // A model that names none of them gets "head", every "muzzle" with its "flash", and "label".
    void Awake() override;

    Handle<SceneObject> m_Header;
    std::vector<FireCtrl> m_FirePoint;
    Handle<SceneObject> m_NameSlot;
};

} // namespace spire
