// Gives a solid its normals and its paint, and adds it to a mesh.
#pragma once

#include "bake/models/Solid.h"
#include "engine/render/MeshData.h"

namespace spire {

// A group hands these down to the shapes in it.
struct Surface {
    Color color;
    // Reached at the top of the shape, or with `patch` in blotches of about that size.
    std::optional<Color> color2;
    float patch = 0;
    Color tint;
    float gloss = 0;
    float glow = 0;
    // Faces that meet at a smaller angle are shaded as one curve.
    float crease = 61;

    // `placement` takes the solid into the mesh's space.
    void Append(Solid solid, const Mat4& placement, MeshData& mesh) const;
};

} // namespace spire
