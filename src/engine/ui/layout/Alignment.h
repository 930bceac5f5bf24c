// Where something stands in a box that is larger than it.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace spire {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto EnumNames(Alignment) {
    return std::array{"top-left", "top",         "top-right", "left",        "center",
                      "right",    "bottom-left", "bottom",    "bottom-right"};
}

// How much of the spare room goes to the left and above: 0, a half or all.
inline Vec2 SpareShare(Alignment alignment) {
    return Vec2(static_cast<int>(alignment) % 3, static_cast<int>(alignment) / 3) / 2.f;
}

} // namespace spire
