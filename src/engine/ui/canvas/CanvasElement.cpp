/*
 * Projects controls into view space and keeps the zoom and shift that move the picture without
 * moving transforms.
 */
#include "engine/ui/canvas/CanvasElement.h"

namespace spire {

Vec2 CanvasContext::ToView(Vec3 worldPoint) const {
    const Vec4 point = worldToView * Vec4(worldPoint, 1);
    return Vec2(point) / point.w * zoom + shift;
}

Rect CanvasContext::BoundsOf(const RectTransform& rect) const {
    const auto corners = rect.WorldCorners();
    Rect bounds{ToView(corners[0]), ToView(corners[0])};
    for (const Vec3& corner : corners)
        bounds = bounds.Union({ToView(corner), ToView(corner)});
    return bounds;
}

void CanvasContext::Displace(const RectTransform& rect, float scale, Vec2 offset) {
    const Vec2 middle = rect.LocalRect().Center();
    // Both points are taken before zoom changes. With zoom 1, shift 0, scale 0.5, from 0.4 and to
    // 0.3, the shift becomes 0.1, and the middle lands on 0.4 * 0.5 + 0.1 = 0.3.
    const Vec2 from = ToView(rect.ToWorld({middle, 0})), to = ToView(rect.ToWorld({middle + offset, 0}));
    zoom *= scale;
    shift = to + (shift - from) * scale;
}

bool IsParked(const Transform& transform) {
    constexpr float kFarOff = 5000;
    const Vec3 position = transform.Position();
    return position.x > kFarOff && position.y > kFarOff;
}

} // namespace spire
