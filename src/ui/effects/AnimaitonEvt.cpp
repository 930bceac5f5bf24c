#include "ui/effects/AnimaitonEvt.h"

namespace spire {
namespace {

const RegisterComponent<AnimaitonEvt> s_AnimaitonEvt("AnimaitonEvt");

} // namespace

void AnimaitonEvt::OnAnimationEvt(const std::string& keyName) {
    // A copy, since the callback may replace itself.
    if (const auto call = m_Evt)
        call(keyName);
}

} // namespace spire
