// The primitives that models are made of. docs/models.md lists them with their attributes.
#pragma once

#include "bake/models/Curve.h"
#include "bake/models/Solid.h"
#include "engine/render/Mesh.h"

namespace spire {

struct ShapeOptions {
    CurveFinder findCurve;
    MeshDetail detail = MeshDetail::Fine;
    // Its sides are meant to be seen, so their number stays.
    bool faceted = false;
};

bool IsPrimitive(std::string_view elementName);
Solid BuildPrimitive(ShapeAttributes& attributes, const ShapeOptions& options);

} // namespace spire
