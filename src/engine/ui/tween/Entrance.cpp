/*
 * Displaces and tints a control while its entrance runs. Animate advances the clock, or holds it
 * at 0 while parked, and Affect derives the whole picture from it.
 */
#include "engine/ui/tween/Entrance.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<Entrance> s_Entrance("Entrance");

} // namespace

bool Entrance::Affect(CanvasContext& context) const {
    if (m_Elapsed >= m_Delay + m_Duration || !GetRect())
        return true;
    // During the delay `t` stays 0, so the control already shows its starting values.
    const float t = std::max(m_Elapsed - m_Delay, 0.f) / std::max(m_Duration, 1e-4f), eased = Ease(m_Easing, t);
    context.Displace(*GetRect(), LerpUnclamped(m_Scale, 1.f, eased), m_Offset * (1 - eased));
    // The fade is complete halfway through the duration.
    context.tint.a *= Lerp(m_Alpha, 1.f, 2 * t);
    return true;
}

void Entrance::Describe(Fields& fields) {
    fields("scale", m_Scale);
    fields("offset", m_Offset);
    fields("alpha", m_Alpha);
    fields("duration", m_Duration);
    fields("delay", m_Delay);
    fields("easing", m_Easing);
}

void Entrance::Animate() {
    m_Elapsed = IsParked(GetTransform()) ? 0 : m_Elapsed + Time::Delta();
}

} // namespace spire
