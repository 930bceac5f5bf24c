/*
 * Holds the steps by which tweens write their values to the object. UITweener turns time into
 * eased progress, Tween interpolates between its two ends, and Set receives the result, which may
 * overshoot them.
 */
#include "engine/ui/tween/Tweens.h"

#include "engine/ui/canvas/TransparencyGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace spire {
namespace {

const RegisterComponent<TweenPosition> s_TweenPosition("TweenPosition");
const RegisterComponent<TweenScale> s_TweenScale("TweenScale");
const RegisterComponent<TweenRotation> s_TweenRotation("TweenRotation");
const RegisterComponent<TweenSize> s_TweenSize("TweenSize");
const RegisterComponent<TweenColor> s_TweenColor("TweenColor");
const RegisterComponent<TweenAlpha> s_TweenAlpha("TweenAlpha");

} // namespace

void TweenPosition::UpdateTarget() {
    const Transform* parent = GetTransform().Parent();
    const auto placeOf = [&](const Transform& target) {
        // Subtracts the origin that Set adds again, so the tween ends on the target. The place is
        // read once, and later moves of the target are not followed.
        return (parent ? parent->ToLocal(target.Position()) : target.Position()) - Origin();
    };
    if (m_FromTarget)
        from = placeOf(*m_FromTarget);
    if (m_ToTarget)
        to = placeOf(*m_ToTarget);
}

void TweenPosition::Describe(Fields& fields) {
    Tween::Describe(fields);
    fields("fromTarget", m_FromTarget);
    fields("toTarget", m_ToTarget);
}

void TweenPosition::Set(Vec3 value) {
    GetTransform().SetLocalPosition(Origin() + value);
}

Vec3 TweenPosition::Origin() const {
    const RectTransform* rect = GetRect();
    // Where an anchored position of 0 lies in local space: local (130, 40) with anchored (30, -10)
    // gives (100, 50). Z is left to the value itself.
    return rect ? Vec3(Vec2(rect->LocalPosition()) - rect->AnchoredPosition(), 0) : Vec3(0);
}

void TweenSize::Set(Vec2 value) {
    if (GetRect())
        GetRect()->SetSizeDelta(value);
}

void TweenColor::Set(Color value) {
    if (Graphic* graphic = GetComponent<Graphic>())
        graphic->SetColor(value);
}

void TweenAlpha::Set(float value) {
    // The group takes precedence, and the graphic is then left alone.
    if (auto* group = GetComponent<TransparencyGroup>())
        group->m_Alpha = value;
    else if (Graphic* graphic = GetComponent<Graphic>())
        graphic->SetColor(graphic->GetColor().WithAlpha(Clamp01(value)));
}

} // namespace spire
