// Counts a cool-down off in whole seconds, and tells when it is over.
#pragma once

#include "engine/ui/graphics/Text.h"

namespace spire {

class SkillCDCtrl : public Component {
public:
    enum class CDState { None, InCooling, Cooleddown };

    void StartPlay() { m_State = CDState::InCooling; }

    void Describe(Fields& fields) override;
    void Update() override;

    Handle<Text> m_NumberTxt;
    // Gives the milliseconds that are left.
    std::function<int()> OnUpdateCDCall;
    std::function<void(int slot)> OnCDFinishCall;
    int m_Slot = 0;

private:
    void Show(int milliseconds);

    int m_LastCDNumber = INT32_MIN;
    CDState m_State = CDState::None;
};

} // namespace spire
