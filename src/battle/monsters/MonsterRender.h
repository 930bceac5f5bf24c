// Parts that monster templates may carry for their artists: the battle itself reads neither.
#pragma once

#include "engine/animation/Animator.h"

namespace spire {

// An agent slot of a model.
class EntityAgent : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<SceneObject> Agent;
};

namespace ZEB {

// Where a monster's model fires from, and its animator.
class MonsterRender : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Transform> m_FirePoint;
    Handle<Animator> m_Animator;
};

} // namespace ZEB
} // namespace spire
