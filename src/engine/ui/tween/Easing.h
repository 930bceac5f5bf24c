// The curves along which controls move.
#pragma once

#include "engine/core/Enum.h"

namespace spire {

// `Back` overshoots its end and returns.
enum class Easing { Linear, In, Out, InOut, Back };

constexpr auto EnumNames(Easing) {
    return std::array{"linear", "in", "out", "in-out", "back"};
}

// Exactly 0 up to `t` = 0, and exactly 1 from `t` = 1 on.
float Ease(Easing easing, float t);

} // namespace spire
