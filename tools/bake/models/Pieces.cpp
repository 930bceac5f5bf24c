/*
 * Thins out a list of mesh pieces and joins what is left. The two Drop functions change the list
 * in place and need each piece whole and separate, so they have to run before JoinPieces. Burial
 * is judged by the solid angle that one piece covers as seen from the corners of another.
 */
#include "bake/models/Pieces.h"

#include <algorithm>
#include <cmath>

namespace spire {
namespace {

constexpr float kLeastShadow = 0.13f;

// How much of the sky about the point the piece covers: 1 inside a closed one, 0 outside, and a little less than 1
// inside one that is open below.
float Enclosure(const MeshData& piece, Vec3 point) {
    float angle = 0;
    for (size_t i = 0; i < piece.indices.size(); i += 3) {
        const auto toCorner = [&](size_t k) {
            return Normalized(piece.vertices[piece.indices[i + k]].position - point);
        };
        const Vec3 a = toCorner(0), b = toCorner(1), c = toCorner(2);
        // The signed solid angle of one triangle. From outside, the near and far sides of a closed
        // piece have opposite signs and cancel; from inside they add up to the full 4 pi. This
        // needs triangles wound the same way all round.
        angle += 2 * std::atan2(Dot(a, glm::cross(b, c)), 1 + Dot(a, b) + Dot(b, c) + Dot(c, a));
    }
    return angle / (4 * kPi);
}

std::vector<uint32_t> TrianglesOutside(const MeshData& piece, const MeshData& cover) {
    std::vector<bool> inside;
    // The nudge along the normal decides for a vertex that lies right on the cover's surface.
    for (const MeshVertex& vertex : piece.vertices)
        inside.push_back(Enclosure(cover, vertex.position + vertex.Normal() * 0.002f) > 0.8f);
    std::vector<uint32_t> kept;
    for (auto corner = piece.indices.begin(); corner != piece.indices.end(); corner += 3) {
        // One corner outside is enough to keep the triangle.
        if (!std::all_of(corner, corner + 3, [&](uint32_t index) { return inside[index]; }))
            kept.insert(kept.end(), corner, corner + 3);
    }
    return kept;
}

// The largest side of its bounding box.
float ShadowArea(const MeshData& piece) {
    Vec3 min(INFINITY), max(-INFINITY);
    for (const MeshVertex& vertex : piece.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    // A piece without vertices would give minus infinity here; the limit makes its area 0.
    const Vec3 size = glm::max(max - min, 0.f);
    return std::max({size.x * size.y, size.y * size.z, size.z * size.x});
}

} // namespace

void DropBuriedTriangles(std::vector<MeshData>& pieces) {
    // Covers are taken from this copy, since a piece that has already lost triangles is no longer
    // closed and would hide less.
    const std::vector<MeshData> whole = pieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t cover = 0; cover < whole.size(); ++cover) {
            if (cover != i)
                pieces[i].indices = TrianglesOutside(pieces[i], whole[cover]);
        }
    }
}

void DropSmallPieces(std::vector<MeshData>& pieces) {
    std::erase_if(pieces, [](const MeshData& piece) { return ShadowArea(piece) < kLeastShadow; });
}

MeshData JoinPieces(const std::vector<MeshData>& pieces) {
    MeshData mesh;
    for (const MeshData& piece : pieces) {
        std::vector<std::optional<uint32_t>> moved(piece.vertices.size());
        for (const uint32_t index : piece.indices) {
            // A vertex is copied at its first use, and later uses share that copy.
            if (!moved[index]) {
                moved[index] = mesh.vertices.size();
                mesh.vertices.push_back(piece.vertices[index]);
            }
            mesh.indices.push_back(*moved[index]);
        }
    }
    return mesh;
}

} // namespace spire
