// The ground that is taken, seen from above, so that scattered things keep off roads, buildings and each other.
#pragma once

#include "engine/core/Math.h"

#include <unordered_set>

namespace spire {

class Footprints {
public:
    // Heights are ignored.
    void ClaimTriangle(Vec3 a, Vec3 b, Vec3 c);
    void ClaimDisc(Vec3 centre, float radius);
    bool IsFree(Vec3 centre, float radius) const;

private:
    std::unordered_set<uint64_t> m_Cells;
};

} // namespace spire
