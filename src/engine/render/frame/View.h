// What one pass over the meshes looks from, and by what light.
#pragma once

#include "engine/render/Lighting.h"

namespace spire {

class Program;

struct View {
    Mat4 viewProjection{1};
    Vec3 forward = kForward;
    Lighting lighting;

    // Sets the uniforms of the program in use.
    void Apply(const Program& program) const;

    friend bool operator==(const View&, const View&) = default;
};

} // namespace spire
