// A bar whose fill is a share of its background's length.
#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/graphics/Graphic.h"

namespace spire {

// It only chooses the axis: the fill's pivot and anchors say which end stays put.
enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr auto EnumNames(Direction) {
    return std::array{"leftToRight", "rightToLeft", "bottomToTop", "topToBottom"};
}

class ZUIProgress : public Component {
public:
    static float GetLength(const Graphic& graphic, Direction direction);
    static void SetLength(Graphic& graphic, Direction direction, float percent, float background);

    void Describe(Fields& fields) override;
    void Start() override { Measure(); }
    void Update() override;

    Handle<Graphic> m_Fill, m_Background;
    // From 0 to 1.
    float m_Percent = 0;
    Direction m_Direction = Direction::LeftToRight;

private:
    void Measure();

    float m_BackgroundLength = 0;
};

} // namespace spire
