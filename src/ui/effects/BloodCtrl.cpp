/*
 * Shows a slider's value as a bar by cutting the texture's width to it and choosing the red or
 * green texture. The slider is read only when the rect changes.
 */
#include "ui/effects/BloodCtrl.h"

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<BloodCtrl> s_BloodCtrl("BloodCtrl");

} // namespace

void BloodCtrl::Paint(Painter& painter) {
    if (GetTexture())
        RawImage::Paint(painter);
}

void BloodCtrl::Describe(Fields& fields) {
    RawImage::Describe(fields);
    fields("slider", BloodSlider);
    fields("red", RedTexture);
    fields("green", GreenTextre);
    fields("redBelow", ShowRedThreshold);
}

void BloodCtrl::OnRectChanged() {
    if (!BloodSlider)
        return;
    const float value = BloodSlider->Value();
    SetUvRect({Vec2(0), Vec2(value, 1)});
    // With a maximum of 1 and a threshold of 0.3, 0.2 is red and 0.3 green. At 0 the texture is
    // removed, and `Paint` draws nothing.
    if (value == 0)
        SetTexture(nullptr);
    else if (value > 0)
        SetTexture(value < BloodSlider->MaxValue() * ShowRedThreshold ? RedTexture : GreenTextre);
}

} // namespace spire
