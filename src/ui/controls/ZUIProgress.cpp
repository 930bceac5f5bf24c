/*
 * Sizes a fill graphic to a share of its background along one axis. The background is measured
 * again in each `Update`, so the fill follows when it is resized. Without a background the last
 * measured length stays in use, which is 0 at first.
 */
#include "ui/controls/ZUIProgress.h"

#include "engine/scene/Fields.h"

namespace spire {
namespace {

const RegisterComponent<ZUIProgress> s_ZUIProgress("ZUIProgress");

std::optional<int> AxisOf(Direction direction) {
    if (direction == Direction::LeftToRight || direction == Direction::RightToLeft)
        return 0;
    if (direction == Direction::BottomToTop || direction == Direction::TopToBottom)
        return 1;
    return std::nullopt;
}

} // namespace

float ZUIProgress::GetLength(const Graphic& graphic, Direction direction) {
    const auto axis = AxisOf(direction);
    // A value outside the enum has no axis and counts as length 1.
    return axis ? graphic.GetRect()->Size()[*axis] : 1;
}

void ZUIProgress::SetLength(Graphic& graphic, Direction direction, float percent, float background) {
    const auto axis = AxisOf(direction);
    if (!axis)
        return;
    Vec2 size = graphic.GetRect()->Size();
    // With a background of 200, 0.25 gives 50 and 1.5 gives 200. Negative values and NaN fail the
    // comparison and give 0. The size on the other axis is kept.
    size[*axis] = percent > 0 ? Clamp01(percent) * background : 0;
    graphic.GetRect()->SetSize(size);
}

void ZUIProgress::Describe(Fields& fields) {
    fields("fill", m_Fill);
    fields("background", m_Background);
    fields("percent", m_Percent);
    fields("direction", m_Direction);
}

void ZUIProgress::Update() {
    Measure();
    if (m_Fill)
        SetLength(*m_Fill, m_Direction, m_Percent, m_BackgroundLength);
}

void ZUIProgress::Measure() {
    if (m_Background)
        m_BackgroundLength = GetLength(*m_Background, m_Direction);
}

} // namespace spire
