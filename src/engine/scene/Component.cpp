/*
 * Finds component classes by name and drives each component's life cycle. SetEnabled and Finish
 * change a flag, then leave it to CatchUp to compare what should run with what does and to call
 * the callbacks due.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Result.h"
#include "engine/scene/Scene.h"

#include <map>

namespace spire {
namespace {

// Made on first use, because registrations run while static objects of several source files are
// built, in no fixed order.
std::map<std::string_view, const ComponentType*>& Types() {
    static std::map<std::string_view, const ComponentType*> s_Types;
    return s_Types;
}

} // namespace

const ComponentType& ComponentType::Named(std::string_view name) {
    const auto found = Types().find(name);
    if (found == Types().end())
        throw Failure("there is no component class \"{0}\"", name);
    return *found->second;
}

void ComponentType::Register(std::string_view name, const ComponentType& type) {
    if (!Types().emplace(name, &type).second)
        Panic(Format("two component classes are called {0}", name));
}

Transform& Component::GetTransform() const {
    return m_Object->GetTransform();
}

RectTransform* Component::GetRect() const {
    return m_Object->GetRect();
}

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    CatchUp();
}

void Component::CatchUp() {
    if (!m_Awake && !m_Finished && m_Object->IsActiveInScene()) {
        m_Awake = true;
        Awake();
    }
    const bool shouldRun = m_Enabled && !m_Finished && m_Object->IsActiveInScene();
    if (shouldRun == m_Running)
        return;
    // Set before the callbacks, so that a SetEnabled from inside one compares against the new
    // state.
    m_Running = shouldRun;
    if (m_Running) {
        Scene::Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Finish() {
    if (std::exchange(m_Finished, true))
        return;
    // With m_Finished set this can only stop the component, so OnDisable comes before OnDestroy.
    CatchUp();
    if (m_Awake)
        OnDestroy();
}

} // namespace spire
