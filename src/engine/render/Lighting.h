// A warm sun and a cool sky. Together they light a level surface about fully.
#pragma once

#include "engine/core/Math.h"

namespace spire {

// The defaults light models in windows and icons, which are seen along +z.
struct Lighting {
    Vec3 toSun = Normalized(Vec3(-0.5f, 0.7f, -0.6f));
    Color sun{0.54f, 0.46f, 0.30f};
    Color sky{0.58f, 0.63f, 0.77f};
    // What comes from below.
    Color ground{0.48f, 0.44f, 0.54f};

    friend bool operator==(const Lighting&, const Lighting&) = default;
};

} // namespace spire
