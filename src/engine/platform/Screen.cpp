/*
 * Converts between window pixels, counted from the top left, and screen points, counted from the
 * bottom left of the game's display inside any bars.
 */
#include "engine/platform/Screen.h"

#include "engine/core/Statics.h"

#include <algorithm>

namespace spire {
namespace {

const ResetAfterRun s_Reset([] {
    Screen::SetWindowSize(Screen::kDefaultSize);
    Screen::SetResolution({0, 0});
});

} // namespace

Vec2 Screen::Size() {
    const Vec2 pixels(s_PixelSize);
    const auto height = static_cast<float>(s_Height);
    return s_Height > 0 ? Vec2(pixels.x * height / pixels.y, height) : pixels;
}

Vec2 Screen::FromWindow(Vec2 pixel) {
    const Vec2 fromBottom(pixel.x, static_cast<float>(s_WindowSize.y) - pixel.y);
    return (fromBottom - Vec2(PixelOrigin())) * Size() / Vec2(s_PixelSize);
}

Vec2 Screen::ToWindow(Vec2 point) {
    const Vec2 fromBottom = point * Vec2(s_PixelSize) / Size() + Vec2(PixelOrigin());
    return {fromBottom.x, static_cast<float>(s_WindowSize.y) - fromBottom.y};
}

void Screen::SetWindowSize(Int2 size) {
    // At least one pixel each way, because `Size` and `FromWindow` divide by what follows from it.
    s_WindowSize = glm::max(size, Int2(1));
    const Vec2 window(s_WindowSize);
    // A window of 1920x1080 is too wide: 1080 * 3/4 leaves 810x1080, with a bar of 555 on both
    // sides.
    s_PixelSize = {std::min(s_WindowSize.x, RoundToInt(window.y * kMaxAspect)),
                   std::min(s_WindowSize.y, RoundToInt(window.x / kMinAspect))};
}

} // namespace spire
