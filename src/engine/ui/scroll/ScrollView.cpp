/*
 * Moves the content under drags, wheel turns and its own momentum. The current offset is not
 * stored but worked out from the content's anchored position, where SetOffset writes it back. The
 * drag handlers place the content at once, while a wheel turn only adds to a distance still to go.
 * Once a frame, Animate either measures the speed of a drag or lets Coast spend that speed, the
 * wheel's distance and any overshoot.
 */
#include "engine/ui/scroll/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"

namespace spire {
namespace {

const RegisterComponent<ScrollView> s_ScrollView("ScrollView");

// Rates of exponential decay, a second.
constexpr float kFriction = 2.6f;
constexpr float kBrake = 28;
constexpr float kSpring = 13;
constexpr float kWheelRate = 18;
constexpr float kVelocityRate = 25;

constexpr float kWheelStep = 130;
constexpr float kRestingSpeed = 8;
// A pull past the end never moves the content further than this.
constexpr float kMaxStretch = 220;

// Offsets grow as the content moves left and up.
constexpr Vec2 kSense{-1, 1};

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

// Turns the finger's pull past an end into the content's: about half of it at first, then less and
// less. A pull of 440 gives 440 * 220 / (440 + 440) = 110.
Vec2 Stretch(Vec2 pull) {
    return pull * kMaxStretch / (glm::abs(pull) + 2 * kMaxStretch);
}

// The inverse of Stretch: 110 gives 110 * 2 * 220 / (220 - 110) = 440. The bound of 1 keeps the
// division finite at full stretch.
Vec2 PullFor(Vec2 stretch) {
    return stretch * 2.f * kMaxStretch / glm::max(kMaxStretch - glm::abs(stretch), 1.f);
}

} // namespace

Vec2 ScrollView::Offset() const {
    return m_Content ? m_Content->AnchoredPosition() * kSense * Vec2(Scrolls(0), Scrolls(1)) : Vec2(0);
}

Vec2 ScrollView::MaxOffset() const {
    return m_Content ? glm::max(m_Content->Size() - ViewSize(), 0.f) * Vec2(Scrolls(0), Scrolls(1)) : Vec2(0);
}

void ScrollView::ScrollTo(Vec2 offset) {
    Stop();
    // Shift moves the grip as well, so a finger that still holds the content carries on from the
    // new place.
    Shift(glm::clamp(offset, Vec2(0), MaxOffset()) - Offset());
}

Vec2 ScrollView::NormalizedPosition() const {
    // The floor avoids dividing by zero for content that fits.
    const Vec2 share = glm::clamp(Offset() / glm::max(MaxOffset(), 1e-3f), 0.f, 1.f);
    return {share.x, 1 - share.y};
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    return CanScrollAlong(event.position - event.pressPosition);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto finger = FingerAt(event);
    m_Dragging = finger.has_value();
    const Vec2 inside = glm::clamp(Offset(), Vec2(0), MaxOffset());
    // Undoes the damping first, so that content caught while it springs back does not jump at the
    // first OnDrag.
    m_Grip = inside + PullFor(Offset() - inside) - finger.value_or(Vec2(0));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (const auto finger = FingerAt(event); finger && m_Dragging) {
        const Vec2 wanted = m_Grip + *finger, inside = glm::clamp(wanted, Vec2(0), MaxOffset());
        SetOffset(inside + Stretch(wanted - inside));
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    // The speed last measured by Animate stays, for Coast to use up.
    m_Dragging = false;
}

bool ScrollView::WantsWheel(const PointerEvent& event) const {
    return CanScrollAlong(event.wheel);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    m_Velocity = Vec2(0);
    m_WheelLeft += WheelNotches(event) * kWheelStep;
}

void ScrollView::Describe(Fields& fields) {
    fields("content", m_Content);
    fields("direction", m_Direction);
}

void ScrollView::Animate() {
    const float seconds = Time::Delta();
    if (!m_Dragging)
        Coast(seconds);
    else if (seconds > 0)
        m_Velocity = Lerp((Offset() - m_LastOffset) / seconds, m_Velocity, Decay(kVelocityRate, seconds));
    // Also sets the start for the next frame's speed, so it must come after the measurement above.
    if (std::exchange(m_LastOffset, Offset()) != Offset())
        onValueChanged(NormalizedPosition());
}

void ScrollView::OnDisable() {
    m_Dragging = false;
    Stop();
}

void ScrollView::Coast(float seconds) {
    const Vec2 max = MaxOffset();
    Vec2 offset = Offset();
    for (int axis = 0; axis < 2; ++axis) {
        float &at = offset[axis], &speed = m_Velocity[axis], &wheel = m_WheelLeft[axis];
        if (wheel != 0) {
            // The last half unit is taken whole, as a decaying share would never use it up.
            const float step = std::abs(wheel) < 0.5f ? wheel : wheel * (1 - Decay(kWheelRate, seconds));
            at = glm::clamp(at + step, 0.f, max[axis]);
            // Takes off the full step even where the clamp cut it short, so turns against an end
            // do not pile up.
            wheel -= step;
        }
        const float end = glm::clamp(at, 0.f, max[axis]), beyond = at - end;
        const float rate = beyond == 0 ? kFriction : kBrake, kept = Decay(rate, seconds);
        // The last term is the exact way covered by a speed that decays during the frame, so a
        // throw goes equally far at any frame rate: 1000 units a second coast for about 1000 / 2.6
        // = 385 units.
        at = end + (std::abs(beyond) < 0.2f ? 0 : beyond * Decay(kSpring, seconds)) + speed * (1 - kept) / rate;
        at = glm::clamp(at, -kMaxStretch, max[axis] + kMaxStretch);
        speed = std::abs(speed) < kRestingSpeed ? 0 : speed * kept;
    }
    SetOffset(offset);
}

void ScrollView::SetOffset(Vec2 offset) {
    if (!m_Content || offset == Offset())
        return;
    const Vec2 now = m_Content->AnchoredPosition(), wanted = offset * kSense;
    m_Content->SetAnchoredPosition({Scrolls(0) ? wanted.x : now.x, Scrolls(1) ? wanted.y : now.y});
}

void ScrollView::Shift(Vec2 distance) {
    SetOffset(Offset() + distance);
    m_Grip += distance;
    // Without this, Animate would take the jump for speed of the finger.
    if (m_Dragging)
        m_LastOffset += distance;
}

Vec2 ScrollView::WheelNotches(const PointerEvent& event) const {
    // Most wheels turn one way only, and that has to serve a row as well.
    const Vec2 notches(event.wheel.x, -event.wheel.y);
    return Scrolls(1) ? notches : Vec2(notches.x + notches.y, 0);
}

void ScrollView::Stop() {
    m_Velocity = m_WheelLeft = Vec2(0);
}

bool ScrollView::CanScrollAlong(Vec2 movement) const {
    // The comparison gives the axis: 1, vertical, unless the movement is more sideways. The limit
    // is 0 along an axis that does not scroll.
    return MaxOffset()[std::abs(movement.y) >= std::abs(movement.x)] > 0;
}

std::optional<Vec2> ScrollView::FingerAt(const PointerEvent& event) const {
    // Measured in the view's own rectangle, because the content moves with the finger.
    const auto point = GetRect() ? ScreenToLocal(*GetRect(), event.position, event.pressCamera) : std::nullopt;
    return point ? std::optional(*point * kSense) : std::nullopt;
}

} // namespace spire
