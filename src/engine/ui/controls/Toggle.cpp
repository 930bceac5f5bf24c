/*
 * Keeps a toggle's state, the objects shown for it and its group in step. A toggle enters its
 * group's member list itself, on waking or at its first change if that comes sooner. Clicks go
 * through SetIsOn, which also switches off the toggle selected before.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<Toggle> s_Toggle("Toggle");
const RegisterComponent<ToggleGroup> s_ToggleGroup("ToggleGroup");

} // namespace

Toggle* ToggleGroup::Selected() const {
    const auto selected = std::ranges::find_if(m_Members, [](Toggle* member) { return member && member->IsOn(); });
    return selected == m_Members.end() ? nullptr : selected->Get();
}

void Toggle::SetIsOn(bool isOn, bool notify) {
    if (isOn == m_IsOn)
        return;
    JoinGroup();
    // Looked up before m_IsOn changes, since afterwards the search could find this toggle itself.
    Toggle* previous = isOn && m_Group ? m_Group->Selected() : nullptr;
    m_IsOn = isOn;
    Show();
    // This one is already on here, and the other's listeners hear of the change before its own do.
    if (previous)
        previous->SetIsOn(false, notify);
    if (notify)
        onValueChanged(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput())
        SetIsOn(m_Group || !m_IsOn);
}

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("isOn", m_IsOn);
    fields("group", m_Group);
    fields("on", m_ShownWhenOn);
    fields("off", m_ShownWhenOff);
}

void Toggle::Awake() {
    JoinGroup();
    Show();
}

void Toggle::JoinGroup() {
    if (const SceneObject* parent = GetObject().Parent(); parent && !m_Group)
        m_Group = parent->GetComponent<ToggleGroup>();
    // A toggle that is already listed leaves here, so Awake and SetIsOn can both call this without
    // listing it twice.
    if (!m_Group || std::ranges::count(m_Group->m_Members, this, &Handle<Toggle>::Get) > 0)
        return;
    // The clone of a selected toggle joins unselected.
    m_IsOn = m_IsOn && !m_Group->Selected();
    std::erase(m_Group->m_Members, nullptr);
    m_Group->m_Members.emplace_back(this);
}

void Toggle::Show() const {
    if (m_ShownWhenOn)
        m_ShownWhenOn->SetActive(m_IsOn);
    if (m_ShownWhenOff)
        m_ShownWhenOff->SetActive(!m_IsOn);
}

} // namespace spire
