/*
 * Binds the members of view classes to the components in a window's template. When a bridge's view
 * is parsed, each registered field is matched by name and class, and the results are stored in
 * field order; InitComponent later hands them by index to the view's members, without searching
 * again. A view class must therefore be registered before a template that names it is read, and
 * both sides must list the fields in the same order.
 */
#include "ui/windows/View.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

#include <algorithm>
#include <map>

namespace spire {
namespace {

const RegisterComponent<ComponentBridge> s_Bridge("ComponentBridge");

std::map<std::string_view, std::vector<ViewField>>& Views() {
    static std::map<std::string_view, std::vector<ViewField>> s_Views;
    return s_Views;
}

// A cell's root counts as ours, but what lies inside a cell only with `intoCells`.
void CollectControls(const SceneObject& object, const ViewField& field, bool intoCells,
                     std::vector<Component*>& found) {
    for (const auto& child : object.Children()) {
        // The field m_btn_ok looks for an object called btn_ok.
        if (child->Name() == field.name.substr(field.name.starts_with("m_") ? 2 : 0)) {
            const auto control =
                std::ranges::find_if(child->Components(), [&](auto& c) { return field.fits(c.get()); });
            if (control != child->Components().end())
                found.push_back(control->get());
        }
        if (intoCells || !child->GetComponent<ComponentBridge>())
            CollectControls(*child, field, intoCells, found);
    }
}

// Below the root if there is one; else on the root itself, and last of all the first inside a cell.
Component& FindControl(const SceneObject& root, std::string_view view, const ViewField& field) {
    std::vector<Component*> found;
    CollectControls(root, field, false, found);
    // Only the search outside cells must be unambiguous.
    if (found.size() > 1)
        throw Failure("more than one object could be {0}::{1}", view, field.name);
    for (const auto& own : root.Components()) {
        // Looser than the match below the root: a root called line also fits a field m_first_line.
        if (field.name.ends_with(root.Name()) && field.fits(own.get()))
            found.push_back(own.get());
    }
    // Earlier finds stay in front, so a control inside a cell is used only when nothing else fits.
    CollectControls(root, field, true, found);
    if (found.empty())
        throw Failure("no object has the name and the class of {0}::{1}", view, field.name);
    return *found.front();
}

} // namespace

template <>
struct FieldType<ControlList> {
    static ControlList Parse(std::string_view view, const FieldContext& context) {
        const auto fields = Views().find(view);
        if (fields == Views().end())
            throw Failure("there is no view class \"{0}\"", view);
        ControlList controls;
        // The pointer stays valid while views are added, because the nodes of a std::map do not
        // move.
        controls.fields = &fields->second;
        for (const ViewField& field : fields->second)
            controls.emplace_back(&FindControl(*context.object, view, field));
        return controls;
    }

    static void Relink(ControlList& controls, const CloneMap& clones) {
        RelinkField<std::vector<Handle<Component>>>(controls, clones);
    }
};

Component* ComponentBridge::GetControl(int index) const {
    return index >= 0 && index < std::ssize(m_ListComponent) ? m_ListComponent[static_cast<size_t>(index)].Get()
                                                             : nullptr;
}

Component* ComponentBridge::FindControl(std::string_view field) const {
    for (size_t i = 0; i < m_ListComponent.size(); ++i) {
        if ((*m_ListComponent.fields)[i].name == field)
            return m_ListComponent[i];
    }
    return nullptr;
}

void ComponentBridge::Describe(Fields& fields) {
    fields("view", m_ListComponent);
}

void v_base_wnd::InitComponent(Target root) {
    m_Bridge = root ? root->GetComponent<ComponentBridge>() : nullptr;
    if (!m_Bridge)
        Log::Error("{0} has no ComponentBridge to bind a view to", root ? root->Path() : "a missing object");
    int index = 0;
    // Without a bridge each bind still runs, with null for its control. The offsets count from
    // this base object.
    for (const ViewField& field : m_Fields)
        field.bind(reinterpret_cast<char*>(this) + field.offset, m_Bridge ? m_Bridge->GetControl(index++) : nullptr);
}

void RegisterView(std::string_view name, std::vector<ViewField> fields) {
    // The first registration of a name stays and later ones are ignored, so bridges keep pointing
    // to the same list.
    Views().emplace(name, std::move(fields));
}

} // namespace spire
