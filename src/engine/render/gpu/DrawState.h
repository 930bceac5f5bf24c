// How the triangles of a draw call meet what is already in the target.
#pragma once

#include <array>

namespace spire {

// Every shader writes colour already multiplied by alpha.
enum class BlendMode { Opaque, Alpha, Additive };

constexpr auto EnumNames(BlendMode) {
    return std::array{"opaque", "alpha", "additive"};
}

// The defaults suit 2D drawing.
struct DrawState {
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = false;
    bool depthWrite = false;
    bool cullBack = false; // a triangle's front is where its corners run clockwise

    void Apply() const;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

} // namespace spire
