/*
 * Keeps the running scene as one tree under an unnamed top object and steps its components. New
 * trees are built detached and wake once they hang under an active object. `Schedule` queues a
 * component for its `Start` and lists it for the steps its type takes, and `Run` then calls those
 * hooks. Destruction goes in stages: a request waits as a handle, `Finish` runs the last hooks and
 * retires the objects, and `CarryOutDestruction` frees what was set aside in `remains`. All of it
 * shares `s_State`, which has no lock.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Time.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace spire {
namespace {

struct State {
    std::unique_ptr<SceneObject> top;
    std::string name;
    // May hold a component twice; `m_Started` sees to it that `Start` runs once.
    std::vector<Handle<Component>> toStart;
    // A component that stops running stays listed until its step next comes by.
    std::array<std::vector<Handle<Component>>, kFrameStepCount> stepping;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    // Destroyed, but maybe still on the call stack.
    std::vector<std::unique_ptr<Object>> remains;
};

State s_State;

// Breadth first, through active objects.
template <class Match>
SceneObject* Search(SceneObject& top, Match match) {
    std::vector<SceneObject*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        // A path can lead to an object that is switched off. Such a match is passed over and the
        // search goes on.
        if (SceneObject* found = match(*queue[i]); found && found->IsActiveInScene())
            return found;
        for (const auto& child : queue[i]->Children()) {
            if (child->IsActive())
                queue.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
    return (parent ? *parent : Top()).Adopt(std::make_unique<SceneObject>(std::move(name), SceneObject::Shape::Point));
}

SceneObject& Scene::CreateRect(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name), SceneObject::Shape::Rectangle);
    object->SetLayer(parent ? parent->Layer() : Layers::kUI);
    return (parent ? *parent : Top()).Adopt(std::move(object));
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    return (parent ? *parent : Top()).Adopt(original.Clone());
}

SceneObject& Scene::Instantiate(const Template& original, SceneObject* parent) {
    return Instantiate(original.Root(), parent);
}

void Scene::Destroy(SceneObject* object) {
    s_State.doomedObjects.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    // The transform cannot be destroyed alone, since its object keeps a bare pointer to it.
    if (component && component != &component->GetTransform())
        s_State.doomedComponents.emplace_back(component);
}

void Scene::DestroyImmediate(SceneObject* object) {
    // The top object and detached trees have no parent and are left alone. `m_Dying` stops a hook
    // from destroying the same object again.
    if (!object || !object->m_Parent || object->m_Dying)
        return;
    Finish(*object);
    SceneObject& parent = *object->m_Parent;
    s_State.remains.push_back(object->Detach());
    parent.Notify(&Component::OnChildrenChanged);
}

void Scene::Load(const Template& scene) {
    // Listed first, because `DestroyImmediate` takes objects out of the children. If a hook
    // destroys a later one on the list, its memory lasts in `remains` and the second call returns
    // early.
    std::vector<SceneObject*> leaving;
    for (const auto& object : Top().Children()) {
        if (!object->m_KeptAcrossScenes)
            leaving.push_back(object.get());
    }
    for (SceneObject* object : leaving)
        DestroyImmediate(object);

    s_State.name = scene.Root().Name();
    Time::MarkSceneLoad();

    // All are in place before any wakes, so that they can find each other.
    const std::unique_ptr<SceneObject> root = scene.Root().Clone();
    std::vector<Component*> waking;
    // Taking the front one each time keeps the order. The cloned root itself is dropped at the
    // end, with its components.
    while (!root->m_Children.empty()) {
        Top().Attach(root->m_Children.front()->Detach());
        Top().m_Children.back()->MarkActivity(waking);
    }
    for (Component* component : waking)
        component->CatchUp();
}

const std::string& Scene::Name() {
    return s_State.name;
}

void Scene::KeepAcrossScenes(SceneObject& object) {
    object.m_KeptAcrossScenes = true;
}

SceneObject* Scene::Find(std::string_view path) {
    return path.empty() ? nullptr : Search(Top(), [&](SceneObject& parent) { return parent.Find(path); });
}

SceneObject* Scene::FindWithTag(std::string_view tag) {
    return Search(Top(), [&](SceneObject& object) { return !tag.empty() && object.Tag() == tag ? &object : nullptr; });
}

SceneObject& Scene::Top() {
    if (!s_State.top) {
        s_State.top = std::make_unique<SceneObject>("", SceneObject::Shape::Point);
        // Set by hand, as there is no parent to pass activity down.
        s_State.top->m_IsScene = s_State.top->m_ActiveInScene = true;
    }
    return *s_State.top;
}

void Scene::Schedule(Component& component) {
    if (!component.m_Started)
        s_State.toStart.emplace_back(&component);
    for (size_t step = 0; step < kFrameStepCount; ++step) {
        if (component.Type().takesStep[step] && !std::exchange(component.m_Listed[step], true))
            s_State.stepping[step].emplace_back(&component);
    }
}

void Scene::StartNewComponents() {
    // By index, because a `Start` may schedule more components, which then start in this same
    // pass. One that is not running drops out unstarted and needs another `Schedule`.
    for (size_t i = 0; i < s_State.toStart.size(); ++i) {
        Component* component = s_State.toStart[i];
        if (component && component->m_Running && !std::exchange(component->m_Started, true))
            component->Start();
    }
    s_State.toStart.clear();
}

void Scene::Run(FrameStep step) {
    constexpr void (Component::*kHooks[])() = {&Component::Update, &Component::Animate, &Component::LateUpdate};
    const auto index = static_cast<size_t>(step);
    auto& components = s_State.stepping[index];

    StartNewComponents();
    // The count is fixed beforehand, so a component that a hook adds to this list waits for the
    // next run of the step.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]; component && component->m_Running && component->m_Started)
            (component->*kHooks[index])();
    }
    std::erase_if(components, [&](Component* component) {
        // Cleared along with the entry, or `Schedule` would never list the component for this step
        // again.
        if (component && !component->m_Running)
            component->m_Listed[index] = false;
        return !component || !component->m_Running;
    });
}

void Scene::CarryOutDestruction() {
    while (!s_State.doomedObjects.empty() || !s_State.doomedComponents.empty()) {
        // The lists are swapped out before the loops, as hooks may ask for more destruction. The
        // outer loop goes round until both stay empty.
        for (SceneObject* object : std::exchange(s_State.doomedObjects, {}))
            DestroyImmediate(object);
        for (Component* component : std::exchange(s_State.doomedComponents, {})) {
            if (!component)
                continue;
            component->Finish();
            component->Retire();
            auto& siblings = component->GetObject().m_Components;
            // Looked up only after the hooks, which may have added components and moved the list.
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            s_State.remains.push_back(std::move(*place));
            siblings.erase(place);
        }
    }
    s_State.remains.clear();
}

void Scene::Shutdown() {
    for (Component* component : FindComponents<Component>())
        component->OnApplicationQuit();
    Finish(Top());
    s_State = {};
}

// Every hook runs before any handle goes null, so that the hooks can still reach each other's objects.
void Scene::Finish(SceneObject& object) {
    object.ForEach([](SceneObject& each) { each.m_Dying = true; });
    object.UpdateActivity();
    for (Component* component : object.GetComponentsInChildren<Component>(true))
        component->Finish();
    object.ForEach([](SceneObject& each) {
        // Set again for objects that a hook has put into the tree since the first pass.
        each.m_Dying = true;
        each.Retire();
        for (const auto& component : each.m_Components)
            component->Retire();
    });
}

} // namespace spire
