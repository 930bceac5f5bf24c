// Repeatable irregularity for rocks, ground and road edges.
#pragma once

#include "engine/core/Math.h"

namespace spire {

// From 0 to 1, changing smoothly over about one unit.
float Noise(Vec3 point);
// Three unrelated noises, each from -1 to 1.
Vec3 NoiseVector(Vec3 point);

} // namespace spire
