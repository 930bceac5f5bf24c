/*
 * Turns a pointer position along a track into a value and shows that value through the anchors of
 * the fill and the handle. Presses and drags take the same path: OnDrag computes a value, SetValue
 * limits and reports it, and Show moves the parts.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<Slider> s_Slider("Slider");

void SpanAcross(RectTransform* rect, float from, float to) {
    if (rect)
        rect->SetAnchors({from, rect->Layout().anchorMin.y}, {to, rect->Layout().anchorMax.y});
}

} // namespace

Slider::Slider() {
    m_Sinks = false;
    // White leaves the tint unchanged, so a disabled slider does not darken.
    m_DisabledTint = kWhite;
}

float Slider::NormalizedValue() const {
    return m_Max > m_Min ? Clamp01((m_Value - m_Min) / (m_Max - m_Min)) : 0;
}

void Slider::SetValue(float value, bool notify) {
    // NaN would slip through the clamp, so it becomes the minimum. The inner max keeps the clamp's
    // limits in order if m_Max is below m_Min.
    value = std::isnan(value) ? m_Min : std::clamp(value, m_Min, std::max(m_Min, m_Max));
    if (std::exchange(m_Value, value) == value)
        return;
    Show();
    if (notify)
        onValueChanged(value);
}

void Slider::SetMaxValue(float max) {
    m_Max = max;
    SetValue(m_Value);
    // SetValue returns early when the value still fits, yet its share changes: 50 of 100 fills
    // half, 50 of 200 a quarter.
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const RectTransform* moving = m_Handle ? m_Handle : m_Fill;
    const RectTransform* track = moving && moving->Parent() ? moving->Parent()->GetRect() : nullptr;
    if (!AcceptsInput() || !track)
        return;
    // On a track from -100 to 100 with limits 0 and 10, a point at 50 gives 150 / 200 = 0.75,
    // hence 7.5.
    if (const auto point = ScreenToLocal(*track, event.position, event.pressCamera))
        SetValue(Lerp(m_Min, m_Max, (point->x - track->LocalRect().min.x) / track->Size().x));
}

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", m_Value);
    fields("min", m_Min);
    fields("max", m_Max);
    fields("fill", m_Fill);
    fields("handle", m_Handle);
}

void Slider::Show() const {
    SpanAcross(m_Fill, 0, NormalizedValue());
    SpanAcross(m_Handle, NormalizedValue(), NormalizedValue());
}

} // namespace spire
