/*
 * Stacks rings of points into a surface, joins each ring to the one before with four-cornered
 * faces, and cuts faces into triangles. Rings are added in order, and the surface keeps no record
 * of where each begins. `CapStart` takes the first points and `CapEnd` the last, so `CapEnd`
 * belongs right after the ring it closes.
 */
#include "bake/models/Solid.h"

#include <algorithm>
#include <numeric>

namespace spire {
namespace {

constexpr float kNoArea = 1e-9f;

// Twice the triangle's area, negative when it faces away from `normal`.
float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return Dot(glm::cross(b - a, c - a), normal);
}

} // namespace

// `uv.x` runs from 0 to 1 round the ring and `uv.y` adds up the distance between the first points
// of successive rings. A ring needs at least two points, since `uv.x` divides by `size - 1`.
void Solid::AddRing(const Ring& ring, bool closed, std::optional<Color> color) {
    const auto size = static_cast<uint32_t>(ring.size());
    const auto first = static_cast<uint32_t>(points.size());
    for (uint32_t i = 0; i < size; ++i) {
        const float along =
            first == 0 ? 0 : points[first - size].uv.y + Distance(points[first - size].position, ring[0]);
        points.push_back({ring[i], color, {static_cast<float>(i) / static_cast<float>(size - 1), along}});
    }
    if (first == 0)
        return;
    for (uint32_t i = 0; i < (closed ? size : size - 1); ++i) {
        const uint32_t next = (i + 1) % size;
        // With rings of 4, the second ring's first face is 0, 1, 5, 4 and its closing face 3, 0,
        // 4, 7.
        faces.push_back({first - size + i, first - size + next, first + next, first + i});
    }
}

void Solid::CapStart(size_t size) {
    Face& face = faces.emplace_back(size);
    // Filled from the back, so the indices fall: the first ring is seen from its other side and
    // needs the opposite winding to `CapEnd`.
    std::iota(face.rbegin(), face.rend(), 0);
}

void Solid::CapEnd(size_t size) {
    Face& face = faces.emplace_back(size);
    std::iota(face.begin(), face.end(), points.size() - size);
}

Vec3 Solid::AreaNormal(const Face& face) const {
    const Vec3 origin = points[face[0]].position;
    Vec3 sum;
    // A fan from the first corner. In a hollow face some of its triangles turn the other way and
    // subtract what the others cover too much.
    for (size_t i = 2; i < face.size(); ++i)
        sum += glm::cross(points[face[i - 1]].position - origin, points[face[i]].position - origin);
    return sum;
}

std::vector<uint32_t> Solid::Triangulate(const Face& face) const {
    const Vec3 area = AreaNormal(face);
    if (Length(area) < kNoArea)
        return {};
    const Vec3 normal = glm::normalize(area);
    std::vector<uint32_t> triangles;
    Face left = face;
    // Cuts off one corner after another that holds no other point.
    for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        i %= left.size();
        const uint32_t before = left[(i + left.size() - 1) % left.size()], after = left[(i + 1) % left.size()];
        const Vec3 a = points[before].position, b = points[left[i]].position, c = points[after].position;
        const float turn = Turn(a, b, c, normal);
        const auto isInside = [&](uint32_t other) {
            const Vec3 p = points[other].position;
            return p != a && p != b && p != c && Turn(a, b, p, normal) >= 0 && Turn(b, c, p, normal) >= 0 &&
                   Turn(c, a, p, normal) >= 0;
        };
        // A corner that bends inward, or whose triangle holds another point, has to wait. A full
        // round of misses ends the loop.
        if (turn < -kNoArea || (turn > kNoArea && std::ranges::any_of(left, isInside))) {
            ++i, ++misses;
            continue;
        }
        if (turn > kNoArea)
            triangles.insert(triangles.end(), {before, left[i], after});
        // A corner on a straight line goes without a triangle.
        left.erase(left.begin() + static_cast<ptrdiff_t>(i));
        // The cut gives its neighbours new angles, so corners refused before get another try.
        misses = 0;
    }
    return triangles;
}

} // namespace spire
