/*
 * Moves its object to m_TargetPos while shrinking it, and destroys it after m_Time seconds.
 */
#include "battle/mover/TowerDestroyCtrl.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace spire {

void TowerDestroyCtrl::Update() {
    m_UseTime += Time::Delta();
    const float t = m_Time > 0 ? Clamp01(m_UseTime / m_Time) : 1;
    Transform& transform = GetTransform();
    // Starts from the current position, so t is a share of what is left: after 0.4 of 0.8 s, half
    // of it.
    transform.SetPosition(Lerp(transform.Position(), m_TargetPos, t));
    transform.SetLocalScale(Lerp(transform.LocalScale(), Vec3(0), t));
    if (m_UseTime >= m_Time)
        Scene::Destroy(&GetObject());
}

} // namespace spire
