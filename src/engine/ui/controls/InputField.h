// One line of text that the player types, also through an input method.
#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Text.h"

namespace spire {

class InputField : public Selectable, public ClickHandler {
public:
    InputField() { m_Sinks = false; }

    std::string GetText() const;
    // Line breaks and other control characters are dropped, and so is what exceeds the limit.
    void SetText(std::string_view text, bool notify = true);

    bool IsFocused() const { return s_Focused == this; }
    void Focus();
    void Blur();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    Event<void(const std::string&)> onValueChanged;

private:
    void Insert(std::string_view typed);
    void Press(Key key);
    void Show();
    void FollowCaret(size_t caret);

    static inline Handle<InputField> s_Focused;

    // Its parent is the window onto it, and should be a mask.
    Handle<Text> m_Label;
    Handle<SceneObject> m_Placeholder;
    // A child of the label.
    Handle<RectTransform> m_Caret;
    size_t m_CharacterLimit = 256;
    bool m_IsPassword = false;

    std::u32string m_Text;
    size_t m_CaretIndex = 0;
    double m_BlinkStart = 0;
    int64_t m_PressFrame = -1;
};

} // namespace spire
