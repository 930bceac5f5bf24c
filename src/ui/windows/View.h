// A view lists the controls of a window or cell, once:
//
//     struct v_dialog_wnd : v_base_wnd {
//         VIEW_CONTROL(UIArray, m_Menu);
//         VIEW_CONTROL(ZUIText, m_msg);
//     };
//
// The template's `<ComponentBridge view="v_dialog_wnd"/>` then finds each on the object that is called like the
// field without its "m_", and `InitComponent` binds field k to control k of that list.
#pragma once

#include "ui/facade/Target.h"
#include "ui/windows/TypeName.h"

#define VIEW_CONTROL(Type, name) ViewControl<Type> name = {*this, #name}

namespace spire {

struct ViewField {
    std::string_view name;
    bool (*fits)(Component*);
    void (*bind)(void* field, Component* control);
    // From the start of the view, so that copies of a view stay right.
    ptrdiff_t offset;
};

// The controls of a template, with the fields that they were found for.
struct ControlList : std::vector<Handle<Component>> {
    const std::vector<ViewField>* fields = nullptr;
};

// Sits on the root of every window and cell.
class ComponentBridge : public Component {
public:
    // Null outside the list.
    Component* GetControl(int index) const;
    const std::vector<Handle<Component>>& GetAllComponents() const { return m_ListComponent; }
    // Null when the view has no field of that name.
    Component* FindControl(std::string_view field) const;

    void Describe(Fields& fields) override;

private:
    ControlList m_ListComponent;
};

class v_base_wnd {
public:
    // A field whose control is missing or of another class is null, as all are when `root` has no bridge.
    void InitComponent(Target root);

    const std::vector<ViewField>& DeclaredFields() const { return m_Fields; }

    Handle<ComponentBridge> m_Bridge;

private:
    template <class T>
    friend class ViewControl;

    std::vector<ViewField> m_Fields;
};

template <class T>
class ViewControl : public Handle<T> {
public:
    ViewControl(v_base_wnd& view, std::string_view name) {
        view.m_Fields.push_back({name, [](Component* control) { return dynamic_cast<T*>(control) != nullptr; },
                                 [](void* field, Component* control) {
                                     static_cast<Handle<T>&>(*static_cast<ViewControl*>(field)) =
                                         dynamic_cast<T*>(control);
                                 },
                                 reinterpret_cast<char*>(this) - reinterpret_cast<char*>(&view)});
    }
};

// A view that is bound to `root`, for cells.
template <std::derived_from<v_base_wnd> View>
View BindView(Target root) {
    View view;
    view.InitComponent(root);
    return view;
}

void RegisterView(std::string_view name, std::vector<ViewField> fields);

// Lets templates name these views: `const RegisterViews<v_shop_wnd, v_shop_wnd::v_cell> s_Views;`
template <class... Views>
struct RegisterViews {
    RegisterViews() { (RegisterView(TypeName<Views>(), Views().DeclaredFields()), ...); }
};

} // namespace spire
