#include "engine/ui/tween/UITweener.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace spire {

void UITweener::Play(bool forward) {
    m_Forward = forward;
    if (!IsRunning())
        SetEnabled(true);
    else if (!m_Playing)
        Restart();
}

void UITweener::Describe(Fields& fields) {
    fields("duration", m_Duration);
    fields("delay", m_Delay);
    fields("easing", m_Easing);
    fields("mode", m_Style);
}

void UITweener::Animate() {
    // In a parked window only one that ends goes on, since something may be waiting for it.
    if (!m_Playing || (m_Style != TweenStyle::Once && IsParked(GetTransform())))
        return;
    const float elapsed = std::max(Time::Delta() - m_Wait, 0.f);
    m_Wait = std::max(m_Wait - Time::Delta(), 0.f);
    m_Progress += (m_Forward ? elapsed : -elapsed) / std::max(m_Duration, 1e-4f);

    if (m_Style == TweenStyle::Once) {
        if (m_Forward ? m_Progress >= 1 : m_Progress <= 0)
            return Finish();
    } else {
        // A ping-pong counts on to 2, and its second half is the way back.
        const float period = m_Style == TweenStyle::Loop ? 1 : 2;
        m_Progress -= period * std::floor(m_Progress / period);
    }
    Apply(Ease(m_Easing, m_Progress > 1 ? 2 - m_Progress : m_Progress));
}

void UITweener::Restart() {
    m_Playing = true;
    m_Wait = m_Delay;
    m_Progress = m_Forward ? 0 : 1;
    Apply(m_Progress);
}

void UITweener::Finish() {
    m_Playing = false;
    Apply(m_Forward ? 1 : 0);
    // A copy, since the call may replace itself.
    if (const Action call = onFinishedCall)
        call();
}

} // namespace spire
