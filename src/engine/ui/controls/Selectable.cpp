#include "engine/ui/controls/Selectable.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/tween/Easing.h"

namespace spire {
namespace {

constexpr float kRiseSeconds = 0.18f;
// In canvas units, so that a large card gives no more than a small button does.
constexpr float kShrink = 7;
constexpr float kDrop = 3;
constexpr Color kPressedTint{0.88f, 0.88f, 0.92f, 1};

} // namespace

Graphic* Selectable::TargetGraphic() const {
    return m_TargetGraphic ? m_TargetGraphic.Get() : GetComponent<Graphic>();
}

bool Selectable::Affect(CanvasContext& context) const {
    if (!m_Interactable)
        context.tint = context.tint * m_DisabledTint;
    if (const float depth = Depth(); depth != 0 && m_Sinks && GetRect()) {
        const Vec2 size = GetRect()->Size();
        context.Displace(*GetRect(), 1 - depth * kShrink / std::max({size.x, size.y, 8 * kShrink}),
                         {0, -depth * kDrop});
        context.tint = context.tint * Lerp(kWhite, kPressedTint, depth);
    }
    return true;
}

void Selectable::Describe(Fields& fields) {
    fields("targetGraphic", m_TargetGraphic);
    fields("interactable", m_Interactable);
    fields("sinks", m_Sinks);
    fields("disabledTint", m_DisabledTint);
}

void Selectable::SetPressed(bool pressed) {
    if (std::exchange(m_Pressed, pressed) && !pressed)
        m_ReleasedAt = Time::Game();
}

// Down at once, and back up with a little bounce.
float Selectable::Depth() const {
    return m_Pressed ? 1 : 1 - Ease(Easing::Back, static_cast<float>(Time::Game() - m_ReleasedAt) / kRiseSeconds);
}

} // namespace spire
