// Hands the events of its object's clips to a callback.
#pragma once

#include "engine/animation/Animator.h"

namespace spire {

class AnimaitonEvt : public Component, public AnimationListener {
public:
    void OnAnimationEvt(const std::string& keyName) override;

    std::function<void(const std::string& keyName)> m_Evt;
};

} // namespace spire
