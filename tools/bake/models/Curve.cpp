/*
 * Reads a curve from a shape's attributes, by way of the finder or from the listed points, and
 * turns curves into spaced samples.
 */
#include "bake/models/Curve.h"

#include "engine/core/Strings.h"

namespace spire {

Curve ReadCurve(ShapeAttributes& attributes, const CurveFinder& findCurve) {
    if (attributes.Has("along")) {
        const std::string path = attributes.Text("along");
        Curve curve = findCurve(path);
        if (curve.empty())
            throw attributes.Source().Error("no lines of control points at \"{0}\"", path);
        return curve;
    }
    Curve curve;
    const std::string lines = attributes.Text("curve");
    for (const std::string_view line : Split(lines, ';')) {
        curve.emplace_back();
        for (const ListPoint& point : attributes.ParseList(line, 3, 2))
            curve.back().emplace_back(point.numbers);
    }
    return curve;
}

// The curve must hold at least one line, and each line at least one point.
std::vector<Vec3> SampleCurve(const Curve& curve, float step) {
    constexpr size_t kFine = 400;
    std::vector<Vec3> samples{curve.front().front()};
    for (const std::vector<Vec3>& line : curve) {
        for (size_t i = 1; i <= kFine; ++i) {
            const Vec3 point = BezierPoint(line, static_cast<float>(i) / kFine);
            // The distance is straight, from the last point kept, and carries on across the joint
            // between two lines.
            if (Distance(point, samples.back()) >= step)
                samples.push_back(point);
        }
    }
    // The curve's end replaces the last sample, which could lie too close to it. A straight line
    // of length 10 with step 3 gives 0, 3, 6 and 10, not 9 and 10.
    if (samples.size() > 1)
        samples.pop_back();
    samples.push_back(curve.back().back());
    return samples;
}

} // namespace spire
