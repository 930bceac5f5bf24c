// A warm sun and a cool sky. Together they light a level surface about fully.
#pragma once

#include "engine/core/Math.h"

namespace spire {

// The defaults light models in windows and icons, which are seen along +z.
struct Lighting {
    Vec3 toSun = Normalized(Vec3(-0.5f, 0.7f, -0.6f));
    Color sun{0.50f, 0.43f, 0.29f};
    Color sky{0.66f, 0.70f, 0.84f};
    // What comes from below.
    Color ground{0.40f, 0.38f, 0.52f};

    friend bool operator==(const Lighting&, const Lighting&) = default;
};

} // namespace spire
