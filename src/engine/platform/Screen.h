// The part of the window that the game fills, and the units in which the game measures it.
#pragma once

#include "engine/core/Math.h"

namespace spire {

class Screen {
public:
    static constexpr Int2 kDefaultSize{720, 1280};
    // Outside these shapes the window has bars at its sides.
    static constexpr float kMinAspect = 9.f / 21;
    static constexpr float kMaxAspect = 3.f / 4;

    // What is drawn: the game's display, in pixels, and where its bottom left corner lies in the window.
    static Int2 PixelSize() { return s_PixelSize; }
    static Int2 PixelOrigin() { return (s_WindowSize - s_PixelSize) / 2; }
    static Int2 WindowSize() { return s_WindowSize; }

    // In screen units, which are pixels until `SetResolution` is called.
    static Vec2 Size();
    // Makes the screen `size.y` units high from now on. Its width follows the window's shape, and drawing still uses
    // every pixel, so nothing is ever stretched or blurred.
    static void SetResolution(Int2 size) { s_Height = size.y; }

    // Between screen points, and the window's pixels from its top left.
    static Vec2 FromWindow(Vec2 pixel);
    static Vec2 ToWindow(Vec2 point);

    static void SetWindowSize(Int2 size);

private:
    static inline Int2 s_WindowSize = kDefaultSize;
    static inline Int2 s_PixelSize = kDefaultSize;
    static inline int s_Height = 0;
};

} // namespace spire
