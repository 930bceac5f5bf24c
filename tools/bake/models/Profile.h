// The coloured lines that are turned about an axis or swept along a curve.
#pragma once

#include "bake/models/ShapeAttributes.h"
#include "engine/render/Mesh.h"

namespace spire {

// Gives every point the colour in force at it. A point where the colour switches comes twice, once in each.
std::vector<ListPoint> SpreadColors(const std::vector<ListPoint>& points);
// The same, with fewer points for a shadow and more for a close look.
std::vector<ListPoint> ProfileFor(const std::vector<ListPoint>& written, MeshDetail detail, bool faceted);

} // namespace spire
