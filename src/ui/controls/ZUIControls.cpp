/*
 * Adds a click cooldown to buttons and toggles, and language table texts to `ZUIText`. The table
 * is reached through one static look-up shared by all texts, which has to be installed before a
 * text with an id starts.
 */
#include "ui/controls/ZUIControls.h"

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<ZUIButton> s_Button("ZUIButton");
const RegisterComponent<ZUIToggle> s_Toggle("ZUIToggle");
const RegisterComponent<ZUIText> s_Text("ZUIText");
const RegisterComponent<ZUIImage> s_Image("ZUIImage");
const RegisterComponent<ZUIRawImage> s_RawImage("ZUIRawImage");

const ResetAfterRun s_Reset([] { ZUIText::OnSetTextLanguageCall = nullptr; });

} // namespace

template <class Control>
void WithCooldown<Control>::OnPointerClick(const PointerEvent& event) {
    // Measured from the last accepted click, so dropped ones do not prolong the wait. With 0.1,
    // clicks at 5.00, 5.06 and 5.12 are accepted, dropped and accepted.
    if (static_cast<float>(Time::Real() - m_LastClickTime) < Cooldown)
        return;
    m_LastClickTime = Time::Real();
    Control::OnPointerClick(event);
}

template <class Control>
void WithCooldown<Control>::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("cooldown", Cooldown);
}

// The members are defined in this file, so a cooldown for another control needs its own line here
// to link.
template class WithCooldown<Button>;
template class WithCooldown<Toggle>;

void ZUIText::SetTextByLanId(int id) {
    if (OnSetTextLanguageCall)
        SetText(OnSetTextLanguageCall(id).value_or("NullText"));
}

void ZUIText::Describe(Fields& fields) {
    Text::Describe(fields);
    fields("textId", LanguageId);
}

void ZUIText::Start() {
    Text::Start();
    if (InputType() == TextInputType::ID)
        SetTextByLanId(*LanguageId);
}

} // namespace spire
