// Shows a sprite: whole, sliced or partly filled. Without one it is a rectangle of its colour.
#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace spire {

// The side that a fill grows from. `Radial` sweeps clockwise from the top.
enum class ImageFill { None, Left, Right, Bottom, Top, Radial };

constexpr auto EnumNames(ImageFill) {
    return std::array{"none", "left", "right", "bottom", "top", "radial"};
}

// A sprite that has a border is sliced.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    // Shown in place of the sprite until it is set to null.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { m_Override = std::move(sprite); }
    const std::shared_ptr<Sprite>& ShownSprite() const { return m_Override ? m_Override : m_Sprite; }

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = amount > 0 ? Clamp01(amount) : 0; }

    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;
    std::optional<Vec4> GetAnimated(AnimatedProperty property) const override;
    void SetAnimated(AnimatedProperty property, Vec4 value) override;

private:
    Rect FilledPart(const Rect& rect) const;
    void PaintSlices(Painter& painter, const Sprite& sprite, const Rect& rect, const Rect& uv) const;
    void PaintSweep(Painter& painter, const Rect& rect, const Rect& uv) const;

    std::shared_ptr<Sprite> m_Sprite, m_Override;
    bool m_KeepsAspect = false;
    // Lets one rounded sprite serve every radius.
    float m_BorderScale = 1;
    ImageFill m_Fill = ImageFill::None;
    float m_FillAmount = 1;
};

} // namespace spire
