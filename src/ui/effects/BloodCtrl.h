// The fill of a health bar, which turns red when little is left.
#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/RawImage.h"

namespace spire {

// It looks at the slider whenever the slider resizes it.
class BloodCtrl : public RawImage {
public:
    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;
    void OnRectChanged() override;

    Handle<Slider> BloodSlider;
    std::shared_ptr<Texture> RedTexture, GreenTextre;
    // A share of the slider's maximum.
    float ShowRedThreshold = 0.2f;
};

} // namespace spire
