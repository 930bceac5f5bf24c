// How a component lets clips key a value of its own.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace spire {

enum class AnimatedProperty {
    // The animator sets these itself. `Move` and `Turn` are offsets from where the object stood at first.
    Position,
    Rotation,
    Scale,
    Move,
    Turn,
    AnchoredPosition,
    Size,
    Active,
    // These go to the first `Animatable` of the object that has them.
    Color,
    Alpha,
    Fill,
};

constexpr auto EnumNames(AnimatedProperty) {
    return std::array{"pos", "rot", "scale", "move", "turn", "anchoredPos", "size", "active", "color", "alpha", "fill"};
}

// A colour is four numbers; alpha and fill are the first of the four.
class Animatable {
public:
    // Nothing for a property that it does not have.
    virtual std::optional<Vec4> GetAnimated(AnimatedProperty property) const = 0;
    virtual void SetAnimated(AnimatedProperty property, Vec4 value) = 0;

protected:
    virtual ~Animatable() = default;
};

// The colour and the alpha, for a component that has just one colour.
inline std::optional<Vec4> GetAnimatedColor(Color color, AnimatedProperty property) {
    if (property == AnimatedProperty::Alpha)
        return Vec4(color.a);
    return property == AnimatedProperty::Color ? std::optional(color.ToVec4()) : std::nullopt;
}

inline Color WithAnimatedColor(Color color, AnimatedProperty property, Vec4 value) {
    return property == AnimatedProperty::Alpha ? color.WithAlpha(value.x) : Color{value.r, value.g, value.b, value.a};
}

} // namespace spire
