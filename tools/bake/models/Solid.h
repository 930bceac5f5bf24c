// A surface of polygons, before it has normals. Every shape is one: a skin stretched over a row of rings.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace spire {

using Ring = std::vector<Vec3>;

struct Solid {
    struct Point {
        Vec3 position;
        std::optional<Color> color; // in place of the shape's own
        Vec2 uv;
    };
    // Indices of points, clockwise as seen from outside.
    using Face = std::vector<uint32_t>;

    std::vector<Point> points;
    std::vector<Face> faces;

    // Adds a ring and skins it to the one before, which has as many points. Seen from outside with the rings
    // following each other upward, a ring runs from right to left.
    void AddRing(const Ring& ring, bool closed, std::optional<Color> color = {});
    // Closes the first or the last ring, of `size` points.
    void CapStart(size_t size);
    void CapEnd(size_t size);

    // As long as twice the face's area.
    Vec3 AreaNormal(const Face& face) const;
    // Also for a face that is not convex. Triangles without area are left out.
    std::vector<uint32_t> Triangulate(const Face& face) const;
};

} // namespace spire
