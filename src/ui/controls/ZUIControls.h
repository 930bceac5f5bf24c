// The buttons, toggles, texts and images that windows are made of.
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"

namespace spire {

// Drops a click that follows the last accepted one too closely.
template <class Control>
class WithCooldown : public Control {
public:
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

    // Real seconds.
    float Cooldown = 0.1f;

private:
    double m_LastClickTime = 0;
};

class ZUIButton : public WithCooldown<Button> {};

class ZUIToggle : public WithCooldown<Toggle> {
public:
    using Toggle::SetIsOn;
    static void SetIsOn(Toggle& toggle, bool isOn, bool sendCallback) { toggle.SetIsOn(isOn, sendCallback); }
};

enum class TextInputType { None, String, ID };

// In a template, `textId="1900009"` shows that text of the language table.
class ZUIText : public Text {
public:
    virtual void SetTextByString(std::string_view text) { SetText(text); }
    // Does nothing until the look-up is installed.
    virtual void SetTextByLanId(int id);

    void Describe(Fields& fields) override;
    void Start() override;

    TextInputType InputType() const { return LanguageId ? TextInputType::ID : TextInputType::None; }

    static inline std::function<std::optional<std::string>(int id)> OnSetTextLanguageCall;

    std::optional<int> LanguageId;
};

class ZUIImage : public Image {};
class ZUIRawImage : public RawImage {};

} // namespace spire
