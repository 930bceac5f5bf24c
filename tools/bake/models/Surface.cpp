/*
 * Turns a solid into vertices and indices at the end of a mesh. The points are first moved and
 * painted, then the normals of all faces are gathered by position, and last each triangle corner
 * gets a normal smoothed over the faces that meet there. The solid comes by value, so all this
 * changes only a copy.
 */
#include "bake/models/Surface.h"

#include "bake/models/Noise.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace spire {
namespace {

using Place = std::array<int32_t, 3>;

Place PlaceOf(Vec3 point) {
    return {RoundToInt(point.x * 5000), RoundToInt(point.y * 5000), RoundToInt(point.z * 5000)};
}

// Blends of up to 0.25 give 0 and from 0.75 give 1, which leaves areas of pure colour between the
// transitions.
float Blotch(Vec3 point) {
    return glm::smoothstep(0.25f, 0.75f, Noise(point) * 0.7f + Noise(point * 2.7f) * 0.3f);
}

// Moves the points, and leaves each with its final colour.
void PlaceAndPaint(Solid& solid, const Mat4& placement, const Surface& surface) {
    const auto [lowest, highest] =
        std::ranges::minmax(solid.points, {}, [](const Solid::Point& point) { return point.position.y; });
    // The minimum keeps a flat solid from dividing by zero; all its points then count as the
    // bottom.
    const float height = std::max(highest.position.y - lowest.position.y, 1e-6f);
    for (Solid::Point& point : solid.points) {
        // Taken before the point moves, so the gradient follows the shape's own height even when
        // `placement` tips it over. Blotches use the moved point instead.
        const float rise = (point.position.y - lowest.position.y) / height;
        point.position = TransformPoint(placement, point.position);
        const float share = surface.patch > 0 ? Blotch(point.position / surface.patch) : rise;
        const Color own = Lerp(surface.color, surface.color2.value_or(surface.color), share);
        point.color = point.color.value_or(own) * surface.tint;
    }
    // A mirroring placement turns each face inside out; reversing the corners turns it back.
    if (glm::determinant(placement) < 0) {
        for (Solid::Face& face : solid.faces)
            std::ranges::reverse(face);
    }
}

// Larger faces weigh more, so that a broad side stays flat and its bevel takes the curve.
Vec3 SmoothNormal(Vec3 own, const std::vector<Vec3>& neighbours, float crease) {
    // Half a degree of margin, so that rounding doesn't split faces that meet at just `crease`.
    // With 61, the sides of a hexagonal prism (60 degrees) blend and those of a box (90) stay
    // sharp.
    const float least = std::cos(glm::radians(crease + 0.5f));
    Vec3 sum = own * 1e-3f;
    for (const Vec3& other : neighbours) {
        if (Dot(glm::normalize(own), glm::normalize(other)) >= least)
            sum += other;
    }
    return glm::normalize(sum);
}

} // namespace

void Surface::Append(Solid solid, const Mat4& placement, MeshData& mesh) const {
    PlaceAndPaint(solid, placement, *this);
    // Must come before the normals are used, because a face without area has none to normalise.
    std::erase_if(solid.faces, [&](const Solid::Face& face) { return Length(solid.AreaNormal(face)) < 1e-7f; });

    std::map<Place, std::vector<Vec3>> facesAt;
    for (const Solid::Face& face : solid.faces) {
        const Vec3 normal = solid.AreaNormal(face);
        for (const uint32_t corner : face) {
            std::vector<Vec3>& normals = facesAt[PlaceOf(solid.points[corner].position)];
            // A face can have two corners in one place, as at the tip of a cone, and should not
            // weigh double there.
            if (normals.empty() || normals.back() != normal)
                normals.push_back(normal);
        }
    }

    std::map<std::tuple<Place, std::array<int8_t, 4>, uint32_t>, uint32_t> shared;
    for (const Solid::Face& face : solid.faces) {
        const Vec3 faceNormal = solid.AreaNormal(face);
        for (const uint32_t corner : solid.Triangulate(face)) {
            const Solid::Point& point = solid.points[corner];
            const Place place = PlaceOf(point.position);
            MeshVertex vertex{.position = point.position, .color = point.color->Pack(), .uv = point.uv};
            vertex.SetNormal(SmoothNormal(faceNormal, facesAt[place], crease));
            vertex.SetFinish(gloss, glow);
            // The index counts from the start of the mesh, so several solids can go into one.
            // Corners share a vertex only if place, normal and colour agree, which keeps creases
            // sharp.
            const auto [entry, isNew] = shared.try_emplace({place, vertex.normal, vertex.color}, mesh.vertices.size());
            if (isNew)
                mesh.vertices.push_back(vertex);
            mesh.indices.push_back(entry->second);
        }
    }
}

} // namespace spire
