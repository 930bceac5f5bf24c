/*
 * Keeps a chosen index within the options and shows its text in the caption. Opening clones the
 * template row once for each option, and a click on a clone closes the list and goes through
 * SetValue, which is where the change is reported.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<Dropdown> s_Dropdown("Dropdown");

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    // Rows made from the former options must not stay clickable, since their indices may no longer
    // fit.
    Close();
    SetValue(m_Value, false);
}

// With three options, 7 becomes 2; with none, the value is 0. The caption is written even when the
// index stays, because its text may have changed.
void Dropdown::SetValue(int value, bool notify) {
    value = std::clamp(value, 0, std::max(static_cast<int>(m_Options.size()) - 1, 0));
    if (m_Caption)
        m_Caption->SetText(m_Options.empty() ? "" : m_Options[value]);
    if (std::exchange(m_Value, value) != value && notify)
        onValueChanged(value);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsOpen())
        Close();
    else if (AcceptsInput() && m_List && m_Row)
        Open();
}

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("options", m_Options);
    fields("value", m_Value);
    fields("caption", m_Caption);
    fields("list", m_List);
    fields("row", m_Row);
}

void Dropdown::Awake() {
    SetValue(m_Value, false);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

// Old rows are destroyed here and not in Close, because Close also runs inside a row's own click
// callback, which would then be destroyed while running.
void Dropdown::Open() {
    for (SceneObject* row : std::exchange(m_Rows, {}))
        Scene::DestroyImmediate(row);
    m_Row->GetObject().SetActive(false);
    for (int i = 0; i < std::ssize(m_Options); ++i)
        AddRow(i);
    m_List->SetActive(true);
}

void Dropdown::Close() const {
    if (m_List)
        m_List->SetActive(false);
}

void Dropdown::AddRow(int index) {
    SceneObject& row = Scene::Instantiate(m_Row->GetObject(), m_Row->GetObject().Parent());
    row.SetActive(true);
    if (Text* label = row.GetComponentInChildren<Text>())
        label->SetText(m_Options[index]);
    if (SceneObject* mark = row.Find("chosen"))
        mark->SetActive(index == m_Value);
    row.GetComponent<Button>()->onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
    m_Rows.emplace_back(&row);
}

} // namespace spire
