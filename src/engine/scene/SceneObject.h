// A named thing in the scene: a transform, components, and the objects below it.
#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"

#include <string>

namespace spire {

// Made and destroyed through `Scene`. An object owns its components and its children.
class SceneObject final : public Object {
public:
    enum class Shape { Point, Rectangle };

    // Outside any scene, and so asleep, until `Adopt` gives it a place in one.
    SceneObject(std::string name, Shape shape);

    const std::string& Name() const { return m_Name; }
    const std::string& Tag() const { return m_Tag; }
    int Layer() const { return m_Layer; }
    void SetName(std::string name) { m_Name = std::move(name); }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    void SetLayer(int layer) { m_Layer = layer; }

    // Its own switch.
    bool IsActive() const { return m_Active; }
    // It and everything above it are switched on.
    bool IsActiveInScene() const { return m_ActiveInScene; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *m_Transform; }
    // Null unless it was made as a rectangle.
    RectTransform* GetRect() const { return m_Rect; }

    // Null at the top of the scene or of a template.
    SceneObject* Parent() const { return m_Parent && !m_Parent->m_IsScene ? m_Parent : nullptr; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_Children; }
    // Itself included.
    bool IsWithin(const SceneObject& ancestor) const;
    // The names from the top down, with "/" between them.
    std::string Path() const;
    // The object at `path` below this one, active or not. The empty path is this one.
    SceneObject* Find(std::string_view path);

    // Makes it the last child of `parent`; null is the top of the scene.
    void SetParent(SceneObject* parent, bool keepWorldPlacement = false);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

    // Makes a detached tree its last child, which wakes that tree if this object is active in the scene.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    // A detached copy of it and all below it. References within the original point into the copy.
    std::unique_ptr<SceneObject> Clone() const;

    // The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    // The first component that is a T, which may be any base class or interface. Null without one.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    // On itself or the nearest object above.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !m_Parent ? match : m_Parent->GetComponentInParent<T>();
    }

    // On itself and below, parents before their children. What lies below a child that is switched off is left out.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        Collect(matches, includeInactive);
        return matches;
    }

    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* match = GetComponent<T>();
        for (auto child = m_Children.begin(); !match && child != m_Children.end(); ++child) {
            if (includeInactive || (*child)->m_Active)
                match = (*child)->GetComponentInChildren<T>(includeInactive);
        }
        return match;
    }

    // Calls `visit` with itself and every object below, active or not, parents first. It must not change the tree.
    template <class Visit>
    void ForEach(const Visit& visit) {
        visit(*this);
        for (const auto& child : m_Children)
            child->ForEach(visit);
    }

    // Calls a hook of each of its running components.
    void Notify(void (Component::*hook)());

private:
    friend class Scene;

    template <class T>
    void Collect(std::vector<T*>& matches, bool includeInactive) const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                matches.push_back(match);
        }
        for (const auto& child : m_Children) {
            if (includeInactive || child->m_Active)
                child->Collect(matches, includeInactive);
        }
    }

    class Cloner;

    void Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void UpdateActivity();
    void MarkActivity(std::vector<Component*>& affected);

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = Layers::kDefault;
    bool m_Active = true;
    bool m_ActiveInScene = false;
    // The one unnamed object that holds the top of the scene.
    bool m_IsScene = false;
    bool m_KeptAcrossScenes = false;
    bool m_Dying = false;
    SceneObject* m_Parent = nullptr;
    Transform* m_Transform = nullptr;
    RectTransform* m_Rect = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
};

template <class T>
T* Component::GetComponent() const {
    return m_Object->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInParent() const {
    return m_Object->GetComponentInParent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_Object->GetComponentInChildren<T>(includeInactive);
}

} // namespace spire
