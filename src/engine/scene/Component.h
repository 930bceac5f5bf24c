// The base of everything that gives a scene object its looks and behaviour.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace spire {

class Component;
class Fields;
class RectTransform;
class SceneObject;
class Transform;

// The steps of a frame in which components are called, in their order.
enum class FrameStep { Update, Animate, LateUpdate };
inline constexpr size_t kFrameStepCount = 3;

struct ComponentType {
    std::unique_ptr<Component> (*create)();
    bool (*matches)(const Component&);
    // Which steps the class overrides. The others cost it nothing.
    std::array<bool, kFrameStepCount> takesStep;

    template <class T>
    static const ComponentType& Of();
    // Throws a `Failure` for a name that is not registered.
    static const ComponentType& Named(std::string_view name);
    static void Register(std::string_view name, const ComponentType& type);
};

// Lets templates name a class: `const RegisterComponent<Camera> s_Camera("Camera");`
template <class T>
struct RegisterComponent {
    explicit RegisterComponent(std::string_view name) { ComponentType::Register(name, ComponentType::Of<T>()); }
};

class Component : public Object {
public:
    SceneObject& GetObject() const { return *m_Object; }
    Transform& GetTransform() const;
    // Null on an object that has no rectangle.
    RectTransform* GetRect() const;
    const ComponentType& Type() const { return *m_Type; }

    // These look on the component's own object; see `SceneObject`.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the scene: the time between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return m_Running; }

    // The routine ends, at the latest, when the component is destroyed.
    void StartRoutine(Routine routine) { Routines::Start(this, std::move(routine)); }

    // The fields that templates set and clones copy. An override calls its base class's first.
    virtual void Describe(Fields&) {}

    // The life cycle, called by the scene alone. Overrides stay public.

    // Once, when the object is first active. Every field of its template is set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before the component's first step, and before it is first drawn.
    virtual void Start() {}
    virtual void Update() {}
    // For tweens and animations, after the frame's routines and completions.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationQuit() {}
    // Only after an `Awake`. Handles to whatever is destroyed along with it still hold.
    virtual void OnDestroy() {}

    // While running: the object's rectangle changed its size or pivot.
    virtual void OnRectChanged() {}
    // While running: a child of the object came, went, changed places, or was switched on or off.
    virtual void OnChildrenChanged() {}
    // While running: the rectangle of a child changed its size or pivot.
    virtual void OnChildRectChanged() {}
    // While running: the object, or one above it, was put under another parent.
    virtual void OnParentChanged() {}

private:
    friend class Scene;
    friend class SceneObject;

    // Calls what is due after a change of the enabled flag or of the object's activity.
    void CatchUp();
    void Finish();

    SceneObject* m_Object = nullptr;
    const ComponentType* m_Type = nullptr;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Finished = false;
    std::array<bool, kFrameStepCount> m_Listed{};
};

template <class T>
const ComponentType& ComponentType::Of() {
    using Inherited = void (Component::*)();
    static constexpr ComponentType kType{
        [] {
            if constexpr (std::is_abstract_v<T>)
                return std::unique_ptr<Component>();
            else
                return std::unique_ptr<Component>(new T());
        },
        [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
        {!std::same_as<decltype(&T::Update), Inherited>, !std::same_as<decltype(&T::Animate), Inherited>,
         !std::same_as<decltype(&T::LateUpdate), Inherited>}};
    return kType;
}

// The running components of one class, for the system that serves them. They call `Add` in `OnEnable` and `Remove`
// in `OnDisable`, and declare a `RunningList<T>::Place m_Place`. The order is arbitrary but repeatable.
template <class T>
class RunningList {
public:
    using Place = size_t;

    static const std::vector<T*>& All() { return s_Components; }

    static void Add(T* component, Place& place) {
        place = s_Components.size();
        s_Components.push_back(component);
        s_Places.push_back(&place);
    }

    static void Remove(Place place) {
        s_Components[place] = s_Components.back();
        s_Places[place] = s_Places.back();
        *s_Places[place] = place;
        s_Components.pop_back();
        s_Places.pop_back();
    }

private:
    static inline std::vector<T*> s_Components;
    static inline std::vector<Place*> s_Places;
};

} // namespace spire
