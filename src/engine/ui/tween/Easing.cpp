/*
 * Maps linear progress to eased progress, settling both ends before any curve is computed.
 */
#include "engine/ui/tween/Easing.h"

namespace spire {

float Ease(Easing easing, float t) {
    if (t <= 0 || t >= 1)
        return t >= 1;
    const float left = 1 - t;
    switch (easing) {
    case Easing::In:
        return t * t;
    case Easing::Out:
        return 1 - left * left;
    case Easing::InOut:
        return t * t * (3 - 2 * t);
    case Easing::Back:
        // Once `left` is below 1.7 / 2.7 the bracket is negative and the result exceeds 1: `t` =
        // 0.5 gives 1.0875.
        return 1 - left * left * (2.7f * left - 1.7f);
    case Easing::Linear:
        break;
    }
    return t;
}

} // namespace spire
