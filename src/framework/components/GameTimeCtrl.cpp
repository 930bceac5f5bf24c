/*
 * Polls a time source at intervals of real time and touches the text only when the whole second
 * has changed. Start sets the clock, so the first look comes one interval later.
 */
#include "framework/components/GameTimeCtrl.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Text.h"

namespace spire {

const RegisterComponent<GameTimeCtrl> s_GameTimeCtrl("GameTimeCtrl");

void GameTimeCtrl::Describe(Fields& fields) {
    fields("text", m_Text);
    fields("interval", m_UpdateInterval);
    fields("format", m_TextFormat);
}

void GameTimeCtrl::Start() {
    m_LastUpdateTime = Time::Real();
}

void GameTimeCtrl::Update() {
    if (!m_Text || !m_TextGetter || Time::Real() - m_LastUpdateTime < m_UpdateInterval)
        return;
    m_LastUpdateTime = Time::Real();
    const int seconds = m_TextGetter() / 1000;
    // m_LastTime begins empty, which equals no number, so even a first value of 0 is written.
    if (std::exchange(m_LastTime, seconds) != seconds)
        m_Text->SetText(m_TextFormat.empty() ? ToText(seconds) : Format(m_TextFormat, seconds));
}

} // namespace spire
