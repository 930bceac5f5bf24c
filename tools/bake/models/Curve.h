// The curves that roads, rivers and rows of things follow.
#pragma once

#include "bake/models/ShapeAttributes.h"

#include <functional>

namespace spire {

// Bézier lines that follow each other, each given by its control points.
using Curve = std::vector<std::vector<Vec3>>;
// The curve that the template's node of that path holds; empty when there is none.
using CurveFinder = std::function<Curve(std::string_view path)>;

template <class Point>
Point BezierPoint(std::vector<Point> points, float t) {
    for (size_t count = points.size(); count > 1; --count) {
        for (size_t i = 0; i + 1 < count; ++i)
            points[i] = LerpUnclamped(points[i], points[i + 1], t);
    }
    return points[0];
}

// From the attribute `along`, which names a node, or else `curve`, which lists the points.
Curve ReadCurve(ShapeAttributes& attributes, const CurveFinder& findCurve);
// Points of the curve about `step` apart, both ends among them.
std::vector<Vec3> SampleCurve(const Curve& curve, float step);

} // namespace spire
