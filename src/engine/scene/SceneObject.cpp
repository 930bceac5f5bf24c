/*
 * Implements the tree of objects: ownership, paths, cloning and the passing on of activity.
 * `Attach` and `Detach` only move ownership and the parent link; callers such as `Adopt` and
 * `SetParent` follow them with `UpdateActivity` and then tell the parents. An object is active in
 * the scene when its own switch is on, it is not dying and its parent is active, and that result
 * is stored in `m_ActiveInScene`. Hooks may change the tree while they run, so flags and links are
 * settled before they are called.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace spire {

// Copies a tree in two passes. `Fill` makes the objects and components and notes which copy
// belongs to which original; `Relink` then works from the finished map, so a reference may point
// to an object that is copied later.
class SceneObject::Cloner {
public:
    std::unique_ptr<SceneObject> Clone(const SceneObject& original) {
        auto root = Shell(original);
        Fill(*root, original);
        for (const Fields& fields : m_Copied)
            fields.Relink(m_Clones);
        return root;
    }

private:
    static std::unique_ptr<SceneObject> Shell(const SceneObject& original) {
        return std::make_unique<SceneObject>(original.m_Name, original.m_Rect ? Shape::Rectangle : Shape::Point);
    }

    void Fill(SceneObject& copy, const SceneObject& original) {
        copy.m_Tag = original.m_Tag;
        copy.m_Layer = original.m_Layer;
        copy.m_Active = original.m_Active;
        // Comes before the children are adopted, so that they attach to a parent that already has
        // its placement.
        copy.m_Transform->CopyPlacement(*original.m_Transform);
        m_Clones[&original] = &copy;
        m_Clones[original.m_Transform] = copy.m_Transform;

        // The first component is the transform, which the constructor has made already. It is
        // therefore entered in the map by hand above.
        for (const auto& source : std::span(original.m_Components).subspan(1)) {
            Component& component = copy.AddComponent(source->Type());
            component.m_Enabled = source->m_Enabled;
            m_Copied.emplace_back(Fields::Of(component)).CopyFrom(Fields::Of(*source));
            m_Clones[source.get()] = &component;
        }
        for (const auto& child : original.m_Children)
            Fill(copy.Adopt(Shell(*child)), *child);
    }

    CloneMap m_Clones;
    std::vector<Fields> m_Copied;
};

// The transform has to be the first component, as `Cloner` relies on that. `m_Transform` is still
// null while `AddComponent` runs here.
SceneObject::SceneObject(std::string name, Shape shape) : m_Name(std::move(name)) {
    if (shape == Shape::Rectangle)
        m_Transform = m_Rect = &AddComponent<RectTransform>();
    else
        m_Transform = &AddComponent<Transform>();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_Active, active) == active)
        return;
    UpdateActivity();
    if (m_Parent)
        m_Parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + m_Name : m_Name;
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty())
        return this;
    const std::string_view name = path.substr(0, path.find('/'));
    // Takes the slash too, if there is one: "menu/ok" leaves "ok", and "ok" leaves the empty path,
    // which ends the search at that child.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    for (const auto& child : m_Children) {
        // When the rest of the path is not below this child, the next one of the same name is
        // tried.
        if (SceneObject* found = child->m_Name == name ? child->Find(path) : nullptr)
            return found;
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
    SceneObject& target = parent ? *parent : Scene::Top();
    // Refuses the top object and detached trees, which have no parent, and a target inside this
    // very tree, which would close a loop.
    if (!m_Parent || m_Dying || target.IsWithin(*this)) {
        Log::Error("{0} cannot be put under {1}", Path(), target.Path());
        return;
    }
    // Read before the move, since the world placement is worked out through the parents.
    const Vec3 position = m_Transform->Position(), scale = m_Transform->WorldScale();
    const Quat rotation = m_Transform->Rotation();

    SceneObject& previous = *m_Parent;
    target.Attach(Detach());
    if (keepWorldPlacement) {
        m_Transform->SetPosition(position);
        m_Transform->SetRotation(rotation);
        // A parent with a zero scale on some axis cannot be divided by, so the local scale then
        // stays. Otherwise a world scale of 2 under a parent of 4 becomes 0.5.
        if (const Vec3 outer = target.m_Transform->WorldScale(); outer.x * outer.y * outer.z != 0)
            m_Transform->SetLocalScale(scale / outer);
    }
    UpdateActivity();
    for (Component* component : GetComponentsInChildren<Component>()) {
        if (component->m_Running)
            component->OnParentChanged();
    }
    previous.Notify(&Component::OnChildrenChanged);
    target.Notify(&Component::OnChildrenChanged);
}

size_t SceneObject::SiblingIndex() const {
    if (!m_Parent)
        return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<size_t>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                               siblings.begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!m_Parent)
        return;
    auto& siblings = m_Parent->m_Children;
    const auto from = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    const auto to = siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (from == to)
        return;
    // Only the stretch between the two places shifts. In A B C D, moving B to 3 gives A C D B, and
    // moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    m_Parent->Notify(&Component::OnChildrenChanged);
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *child;
    Attach(std::move(child));
    adopted.UpdateActivity();
    Notify(&Component::OnChildrenChanged);
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    return Cloner().Clone(*this);
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    std::unique_ptr<Component> made = type.create();
    if (!made)
        throw Failure("a component of an abstract class cannot be made");
    Component& component = *m_Components.emplace_back(std::move(made));
    // The object and type are set before `CatchUp`, which may run hooks that need them.
    component.m_Object = this;
    component.m_Type = &type;
    component.CatchUp();
    return component;
}

void SceneObject::Notify(void (Component::*hook)()) {
    // By index, because a hook may add components and so move the list.
    for (size_t i = 0; i < m_Components.size(); ++i) {
        if (Component& component = *m_Components[i]; component.m_Running)
            (component.*hook)();
    }
}

void SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    child->m_Parent = this;
    m_Children.emplace_back(std::move(child))->m_Transform->FollowParent();
}

// Needs a parent. `m_ActiveInScene` keeps its old value until the next `UpdateActivity`.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    return self;
}

// All flags change before any hook runs, because a hook may switch, move or destroy objects of this very tree. Those
// calls nest, so each uses its own stretch of the one list.
void SceneObject::UpdateActivity() {
    static std::vector<Component*> s_Affected;
    const size_t first = s_Affected.size();
    MarkActivity(s_Affected);
    // By index, as nested calls may make the list grow and move. They cut it back to `end` before
    // they return.
    for (size_t i = first, end = s_Affected.size(); i < end; ++i)
        s_Affected[i]->CatchUp();
    s_Affected.resize(first);
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    const bool active = m_Active && !m_Dying && (m_IsScene || (m_Parent && m_Parent->m_ActiveInScene));
    // What lies below depends on this flag alone and on its own switches, so an unchanged flag
    // ends the walk.
    if (std::exchange(m_ActiveInScene, active) == active)
        return;
    for (const auto& component : m_Components)
        affected.push_back(component.get());
    for (const auto& child : m_Children)
        child->MarkActivity(affected);
}

} // namespace spire
