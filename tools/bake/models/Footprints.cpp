/*
 * Keeps taken ground as a set of square cells: claims insert the cells that a shape covers, and
 * IsFree looks for one of them within a disc.
 */
#include "bake/models/Footprints.h"

#include <algorithm>
#include <cmath>

namespace spire {
namespace {

constexpr float kCell = 0.1f;

// The x index fills the upper 32 bits and z the lower. The cast to unsigned wraps a negative
// index, so that its sign bits cannot spill into the other half.
uint64_t CellAt(Vec3 point) {
    const auto index = [](float value) { return static_cast<uint32_t>(RoundToInt(value / kCell)); };
    return uint64_t{index(point.x)} << 32 | index(point.z);
}

// Stops, and gives false, as soon as `visit` does.
template <class Visit>
bool VisitDisc(Vec3 centre, float radius, Visit visit) {
    // Rounds down to whole cells: a radius of 0.25 reaches 2 cells, and one below 0.1 tests the
    // centre's cell alone.
    const int reach = static_cast<int>(radius / kCell);
    for (int x = -reach; x <= reach; ++x) {
        for (int z = -reach; z <= reach; ++z) {
            if (x * x + z * z <= reach * reach && !visit(CellAt(centre + Vec3(x, 0, z) * kCell)))
                return false;
        }
    }
    return true;
}

} // namespace

void Footprints::ClaimTriangle(Vec3 a, Vec3 b, Vec3 c) {
    // One and a half samples a cell along the longer edge, so that no cell between them is
    // skipped. The added 1 keeps the division below from being by zero when all corners coincide.
    const float steps = std::ceil(std::max(Distance(a, b), Distance(a, c)) / kCell * 1.5f) + 1;
    for (int i = 0; i <= static_cast<int>(steps); ++i) {
        for (int j = 0; i + j <= static_cast<int>(steps); ++j)
            m_Cells.insert(CellAt(a + ((b - a) * static_cast<float>(i) + (c - a) * static_cast<float>(j)) / steps));
    }
}

void Footprints::ClaimDisc(Vec3 centre, float radius) {
    VisitDisc(centre, radius, [this](uint64_t cell) { return m_Cells.insert(cell), true; });
}

bool Footprints::IsFree(Vec3 centre, float radius) const {
    return VisitDisc(centre, radius, [this](uint64_t cell) { return !m_Cells.contains(cell); });
}

} // namespace spire
