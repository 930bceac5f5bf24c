/*
 * Start launches a single routine that waits out the delay and, as its last step, destroys the
 * object it belongs to.
 */
#include "framework/components/DelayDestroy.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace spire {

const RegisterComponent<DelayDestroy> s_DelayDestroy("DelayDestroy");

void DelayDestroy::Describe(Fields& fields) {
    fields("delay", m_DelayTime);
}

Routine DelayDestroy::DestroyLater() {
    co_await WaitSeconds(m_DelayTime);
    Scene::Destroy(&GetObject());
}

} // namespace spire
