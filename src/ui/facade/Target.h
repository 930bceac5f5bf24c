// A scene object that an operation works on, given as itself or as any of its components.
#pragma once

#include "engine/scene/SceneObject.h"

namespace spire {

// Null where the object is missing or destroyed.
class Target {
public:
    Target(std::nullptr_t) {}
    Target(SceneObject* object) : m_Object(object) {}
    Target(SceneObject& object) : m_Object(&object) {}
    Target(const Component* component) : m_Object(component ? &component->GetObject() : nullptr) {}
    Target(const Component& component) : Target(&component) {}

    template <class T>
    Target(const Handle<T>& handle) : Target(handle.Get()) {}

    operator SceneObject*() const { return m_Object; }
    SceneObject* operator->() const { return m_Object; }

private:
    SceneObject* m_Object = nullptr;
};

} // namespace spire
