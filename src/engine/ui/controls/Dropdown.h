// Shows the chosen one of several options, and on a click unfolds the list of them.
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"

namespace spire {

class Dropdown : public Selectable, public ClickHandler {
public:
    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);

    int Value() const { return m_Value; }
    void SetValue(int value, bool notify = true);

    bool IsOpen() const { return m_List && m_List->IsActive(); }

    // Also gets the clicks beside the open list, which close it.
    void OnPointerClick(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;

    Event<void(int)> onValueChanged;

private:
    void Open();
    void Close() const;
    void AddRow(int index);

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Handle<Text> m_Caption;
    Handle<SceneObject> m_List;
    // Cloned for each option. It holds a text, and may have a child "chosen" to mark the current one.
    Handle<Button> m_Row;
    std::vector<Handle<SceneObject>> m_Rows;
};

} // namespace spire
