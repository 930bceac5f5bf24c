#include "ui/effects/PlayAni.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<PlayAni> s_PlayAni("PlayAni");

} // namespace

void PlayAni::Describe(Fields& fields) {
    fields("animator", m_Ani);
    fields("clip", m_AniStr);
    fields("play", m_boolPlay);
}

void PlayAni::Update() {
    if (std::exchange(m_boolPlay, false) && m_Ani)
        m_Ani->Play(m_AniStr);
}

} // namespace spire
