#include "ui/effects/SkillCDCtrl.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<SkillCDCtrl> s_SkillCDCtrl("SkillCDCtrl");

} // namespace

void SkillCDCtrl::Describe(Fields& fields) {
    fields("text", m_NumberTxt);
    fields("slot", m_Slot);
}

void SkillCDCtrl::Update() {
    if (m_State == CDState::Cooleddown) {
        // Before the call, which may start the next cool-down.
        m_State = CDState::None;
        if (OnCDFinishCall)
            OnCDFinishCall(m_Slot);
    } else if (m_State == CDState::InCooling && OnUpdateCDCall) {
        Show(OnUpdateCDCall());
    }
}

void SkillCDCtrl::Show(int milliseconds) {
    const bool over = milliseconds <= 0;
    if (m_NumberTxt && (over || milliseconds != m_LastCDNumber))
        m_NumberTxt->SetText(over ? "" : ToText(milliseconds / 1000));
    m_LastCDNumber = over ? INT32_MIN : milliseconds;
    if (over)
        m_State = CDState::Cooleddown;
}

} // namespace spire
