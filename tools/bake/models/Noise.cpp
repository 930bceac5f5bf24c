/*
 * Blends repeatable random values at the corners of a unit grid into smooth noise.
 */
#include "bake/models/Noise.h"

#include "engine/core/Random.h"

namespace spire {
namespace {

float LatticeValue(glm::ivec3 cell) {
    const glm::u64vec3 bits(cell);
    return Random(bits.x * 73856093 ^ bits.y * 19349663 ^ bits.z * 83492791).Value();
}

} // namespace

float Noise(Vec3 point) {
    const Vec3 cell = glm::floor(point);
    const Vec3 blend = glm::smoothstep(0.f, 1.f, point - cell);
    float sum = 0;
    // The bits of the number pick the corner: 5 is 101 in binary, which gives the offset (1, 0,
    // 1). The eight weights add up to 1.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
        const Vec3 weight = glm::mix(1.f - blend, blend, offset);
        sum += LatticeValue(cell + offset) * weight.x * weight.y * weight.z;
    }
    return sum;
}

Vec3 NoiseVector(Vec3 point) {
    return Vec3(Noise(point), Noise(point + 31.7f), Noise(point - 57.3f)) * 2.f - 1.f;
}

} // namespace spire
