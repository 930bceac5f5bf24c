/*
 * Binds the control containers to their template fields and fills `UIArray2` at run time. Its
 * templates are hidden at `Start` and serve as originals: `AddItem` clones the one at the index
 * `type`, and `ClearArray` destroys the clones.
 */
#include "ui/controls/UIArray.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "ui/facade/ObjectAPI.h"

namespace spire {
namespace {

const RegisterComponent<UITransform> s_Transform("UITransform");
const RegisterComponent<UIArray> s_Array("UIArray");
const RegisterComponent<UIArray2> s_Array2("UIArray2");

} // namespace

void UITransform::Describe(Fields& fields) {
    fields("controls", m_ComponentsContainer);
}

void UIArray::Describe(Fields& fields) {
    fields("template", m_Template);
    fields("items", m_Items);
}

void UIArray2::ClearArray() {
    // The list is emptied before the first item goes, so `m_Items` never holds items that are
    // being destroyed.
    for (const Handle<Component>& item : std::exchange(m_Items, {})) {
        // Hidden at once, so that the layout does not make room for it in this frame.
        ObjectAPI::SetActive(item, false);
        Scene::Destroy(Target(item));
    }
}

Component* UIArray2::AddItem(int type) {
    if (type < 0 || type >= std::ssize(m_Templates) || !m_Templates[static_cast<size_t>(type)]) {
        Log::Error("ui array type error:{0}", type);
        return nullptr;
    }
    SceneObject& item = Scene::Instantiate(m_Templates[static_cast<size_t>(type)]->GetObject(),
                                           m_Layout ? Target(m_Layout) : Target(this));
    // The original is hidden by `Start`, and its clone would be hidden too.
    item.SetActive(true);
    return m_Items.emplace_back(&item.GetTransform());
}

// A bad type leaves no gap: with two templates, {0, 9, 1} gives two items, and the one of type 1
// is at index 1.
void UIArray2::FillArray(const std::vector<int>& types) {
    ClearArray();
    for (const int type : types)
        AddItem(type);
}

void UIArray2::Describe(Fields& fields) {
    fields("templates", m_Templates);
    fields("layout", m_Layout);
}

void UIArray2::Start() {
    for (const Handle<Component>& original : m_Templates)
        ObjectAPI::SetActive(original, false);
}

} // namespace spire
