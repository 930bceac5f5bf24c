/*
 * Draws a sprite or a plain rectangle as one piece, as nine slices when the sprite has a border,
 * or as a sweep of wedges. Paint works out the rectangle and its uv, then picks the way. A
 * straight fill is a second rectangle that cuts each piece, while a sweep limits the turn.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/scene/Fields.h"
#include "engine/ui/drawing/Painter.h"

namespace spire {
namespace {

const RegisterComponent<Image> s_Image("Image");

void PaintPart(Painter& painter, const Rect& rect, const Rect& uv, const Rect& visible) {
    // The uv is cut in the same proportion as the rectangle, so a fill hides part of the picture
    // and does not squeeze it. With x from 0 to 100, 40 of it visible and uv from 0 to 1, the part
    // ends at uv 0.4.
    const Rect part = rect.Intersection(visible);
    const Vec2 uvPerUnit = uv.Size() / rect.Size();
    painter.AddRect(part, {uv.min + (part.min - rect.min) * uvPerUnit, uv.min + (part.max - rect.min) * uvPerUnit});
}

// Where a hand at that share of a clockwise turn from the top meets the rectangle's edge.
Vec2 RimPoint(const Rect& rect, float turn) {
    const Vec2 direction(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
    // Dividing by the larger component moves the point from the circle to the rim. An eighth of a
    // turn gives equal components, thus (1, 1), which is the top right corner whatever the
    // rectangle's shape.
    return rect.Center() + rect.Size() / 2.f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void Image::Paint(Painter& painter) {
    const Sprite* sprite = ShownSprite().get();
    Rect rect = GetRect()->LocalRect(), uv;
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const bool sliced = sprite && sprite->m_Border != Vec4(0);
    if (sprite) {
        painter.UsePicture(sprite->m_Texture.get());
        uv = {{sprite->m_Area.min.x, sprite->m_Area.max.y}, {sprite->m_Area.max.x, sprite->m_Area.min.y}};
        // A sliced sprite ignores the aspect, since its slices are there to be stretched.
        rect = m_KeepsAspect && !sliced ? rect.Fitting(sprite->m_Size) : rect;
    }

    // The sweep comes first, so a sprite with a border is drawn unsliced when its fill is radial.
    if (m_Fill == ImageFill::Radial)
        PaintSweep(painter, rect, uv);
    else if (sliced)
        PaintSlices(painter, *sprite, rect, uv);
    else
        PaintPart(painter, rect, uv, FilledPart(rect));
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", m_Sprite);
    fields("keepAspect", m_KeepsAspect);
    fields("borderScale", m_BorderScale);
    fields("fill", m_Fill);
    fields("fillAmount", m_FillAmount);
}

Rect Image::FilledPart(const Rect& rect) const {
    // The empty share is taken off the side opposite to the one the fill grows from. From the left
    // at 0.3, a width of 100 loses 70 at its right. `None` matches no side and leaves the
    // rectangle whole.
    const Vec2 empty = rect.Size() * (1 - m_FillAmount);
    const auto from = [&](ImageFill x, ImageFill y) { return empty * Vec2(m_Fill == x, m_Fill == y); };
    return {rect.min + from(ImageFill::Right, ImageFill::Top), rect.max - from(ImageFill::Left, ImageFill::Bottom)};
}

void Image::PaintSlices(Painter& painter, const Sprite& sprite, const Rect& rect, const Rect& uv) const {
    const Vec2 low(sprite.m_Border.x, sprite.m_Border.y), high(sprite.m_Border.z, sprite.m_Border.w);
    // In too small a rectangle all borders shrink alike, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, 1e-3f), uvPerUnit = uv.Size() / sprite.m_Size;
    // Borders of 20 and 20 in a height of 30 give a room of 0.75, so at a border scale of 1 each
    // becomes 15.
    const float scale = std::min({m_BorderScale, room.x, room.y});
    // So does the breadth of a bar that is sliced along its length only: nearly empty, it is a dot and not a sliver.
    const Vec2 unsliced(low.x + high.x == 0, low.y + high.y == 0);
    const Rect outer =
        rect.Grown(unsliced * rect.Size() * (scale - m_BorderScale) / std::max(2 * m_BorderScale, 1e-3f));
    const Vec2 lines[] = {outer.min, outer.min + low * scale, outer.max - high * scale, outer.max};
    const Vec2 uvs[] = {uv.min, uv.min + low * uvPerUnit, uv.max - high * uvPerUnit, uv.max};

    const Rect visible = FilledPart(rect);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            PaintPart(painter, {{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                      {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, visible);
        }
    }
}

void Image::PaintSweep(Painter& painter, const Rect& rect, const Rect& uv) const {
    constexpr float kEighth = 0.125f;
    // A wedge spans an eighth of a turn at most, so the corners fall on the seams between wedges
    // and are not cut off. An amount of 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < Clamp01(m_FillAmount); turn += kEighth)
        painter.AddWedge(rect, uv, RimPoint(rect, turn), RimPoint(rect, std::min(turn + kEighth, m_FillAmount)));
}

std::optional<Vec4> Image::GetAnimated(AnimatedProperty property) const {
    return property == AnimatedProperty::Fill ? Vec4(m_FillAmount) : Graphic::GetAnimated(property);
}

void Image::SetAnimated(AnimatedProperty property, Vec4 value) {
    if (property == AnimatedProperty::Fill)
        SetFillAmount(value.x);
    else
        Graphic::SetAnimated(property, value);
}

} // namespace spire
