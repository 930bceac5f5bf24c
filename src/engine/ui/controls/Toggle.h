// A control that is on or off, and the group in which only one is on.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace spire {

class Toggle;

class ToggleGroup : public Component {
public:
    // Null while none is on.
    Toggle* Selected() const;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> m_Members;
};

class Toggle : public Selectable, public ClickHandler {
public:
    bool IsOn() const { return m_IsOn; }
    // Switching one on first switches the others of its group off, and they report that if this one reports.
    void SetIsOn(bool isOn, bool notify = true);

    // A click on the one that is on in its group changes nothing.
    void OnPointerClick(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void Awake() override;

    Event<void(bool)> onValueChanged;

private:
    void JoinGroup();
    void Show() const;

    bool m_IsOn = false;
    // Unless the template names another, the one on its parent, if there is one.
    Handle<ToggleGroup> m_Group;
    Handle<SceneObject> m_ShownWhenOn, m_ShownWhenOff;
};

} // namespace spire
