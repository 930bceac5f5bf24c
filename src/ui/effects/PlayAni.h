// Starts a clip once for each time that its flag is set.
#pragma once

#include "engine/animation/Animator.h"

namespace spire {

class PlayAni : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    Handle<Animator> m_Ani;
    std::string m_AniStr = "stand";
    bool m_boolPlay = false;
};

} // namespace spire
