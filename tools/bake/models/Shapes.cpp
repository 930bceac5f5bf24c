/*
 * Builds the solid for each kind of primitive by laying down rings of points one after another.
 * BuildPrimitive finds the builder by the element's name. Lathe, sphere, cylinder, cone and torus
 * only work out a profile and leave the rest to Revolve; the others lay their own rings. Segments
 * fits the written counts to the level of detail. The direction in which rings and profiles run
 * decides which way the faces look, so the builders keep to one order.
 */
#include "bake/models/Shapes.h"

#include "bake/models/Profile.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace spire {
namespace {

constexpr int kDefaultSides = 10;

// Clockwise from +z as seen from above.
Vec2 OnCircle(float turns) {
    return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
}

float Share(size_t part, size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// How many of the `written` segments of a curve this level of detail gets. Fewer than `least` would not look round
// close up. The coarse level is seen a few dozen pixels across, in a crowd of its copies, where every triangle costs
// the frame: it takes half, down to five sevenths of `least`, which still look round there (and no fewer than
// three, or than `least` where it is fewer).
int Segments(int written, int least, const ShapeOptions& options) {
    const auto reduced = [&](int percent, int fewest) {
        // The floor never raises a count above what was written. For 10 sides with a least of 7,
        // the coarse level gets 5 and the silhouette 6, while a written 3 stays 3.
        return std::max(written * percent / 100, std::min(written, fewest));
    };
    switch (options.detail) {
    case MeshDetail::CloseUp:
        return options.faceted ? written : written * 3;
    case MeshDetail::Coarse:
        return options.faceted ? written : reduced(50, std::max(least * 5 / 7, std::min(least, 3)));
    case MeshDetail::Silhouette:
        return reduced(45, least * 4 / 5 + 1);
    case MeshDetail::Fine:
        break;
    }
    return written;
}

// Turns a profile of (radius, height) about the y axis. A flat side, not a corner, faces +z.
Solid Revolve(const std::vector<ListPoint>& profile, ShapeAttributes& attributes, const ShapeOptions& options) {
    const int sides = Segments(attributes.Count("sides", kDefaultSides, 3), 7, options);
    const float arc = attributes.Number("arc", 360) / 360;
    const bool closed = arc >= 1;
    Solid solid;
    for (const ListPoint& point : ProfileFor(profile, options.detail, options.faceted)) {
        Ring ring;
        // An open arc needs one more point than it has sides, as its last point does not meet the
        // first.
        for (int i = 0; i < sides + !closed; ++i) {
            // Closed rings start half a side past +z, so with 4 sides the points stand at 1/8,
            // 3/8, 5/8 and 7/8 of a turn. An open arc is centred on +z: 180 degrees run from -1/4
            // to 1/4.
            const float turns = closed ? Share(2 * i + 1, 2 * sides) : (Share(i, sides) - 0.5f) * arc;
            const Vec2 across = OnCircle(turns) * point.numbers.x;
            ring.emplace_back(across.x, point.numbers.y, across.y);
        }
        solid.AddRing(ring, closed, point.color);
    }
    return solid;
}

Solid Lathe(ShapeAttributes& attributes, const ShapeOptions& options) {
    return Revolve(attributes.List("profile", 2, 2), attributes, options);
}

Solid Sphere(ShapeAttributes& attributes, const ShapeOptions& options) {
    const float radius = attributes.Number("radius", 0.5f);
    const Vec2 latitudes = attributes.Pair("latitudes", {-90, 90});
    // Uses the sides as written, before any reduction, because Segments is applied to the rings
    // separately below.
    const float sides = attributes.Number("sides", kDefaultSides);
    // With 10 sides, a full sphere gets 10 * 180 / 300 = 6 rings and a half sphere 3.
    const int usual = std::max(2, RoundToInt(sides * (latitudes.y - latitudes.x) / 300));
    const int rings = Segments(attributes.Count("rings", usual, 1), 4, options);
    std::vector<ListPoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float latitude = Lerp(latitudes.x, latitudes.y, Share(i, rings));
        const Vec2 on = OnCircle(latitude / 360) * radius;
        // The sine of the latitude is the height and the cosine the radius. At a pole the radius
        // is set to exactly 0, so that the ring closes to a point.
        profile.push_back({{std::abs(latitude) > 89.9f ? 0 : on.y, on.x, 0, 0}});
    }
    return Revolve(profile, attributes, options);
}

// Stands on the origin, and is open below unless `closed`.
Solid Tapered(ShapeAttributes& attributes, float topShare, const ShapeOptions& options) {
    const float radius = attributes.Number("radius", 0.5f);
    const float top = attributes.Number("top", radius * topShare);
    const float height = attributes.Number("height", 1);
    const float bevel = attributes.Number("bevel", 0);
    std::vector<ListPoint> profile;
    const auto add = [&](float r, float y) { profile.push_back({{r, y, 0, 0}}); };
    // Starts at the axis, which adds a bottom disc. The top always has one, from the last point.
    if (attributes.Flag("closed"))
        add(0, 0);
    add(radius, 0);
    // The bevel starts where the sloping side has got to at that height. With radius 0.5, top 0.3,
    // height 1 and bevel 0.1 that is 0.32 at 0.9; the top ring is then 0.2.
    if (bevel > 0)
        add(Lerp(top, radius, bevel / height), height - bevel);
    add(std::max(top - bevel, 0.f), height);
    add(0, height);
    return Revolve(profile, attributes, options);
}

Solid Cylinder(ShapeAttributes& attributes, const ShapeOptions& options) {
    return Tapered(attributes, 1, options);
}

Solid Cone(ShapeAttributes& attributes, const ShapeOptions& options) {
    return Tapered(attributes, 0, options);
}

Solid Torus(ShapeAttributes& attributes, const ShapeOptions& options) {
    const float radius = attributes.Number("radius", 0.5f);
    const float thickness = attributes.Number("thickness", 0.1f);
    const int rings = Segments(attributes.Count("rings", 6, 3), 4, options);
    std::vector<ListPoint> profile;
    for (int i = 0; i <= rings; ++i) {
        // The remainder makes the last point exactly the first, so the section closes without a
        // gap from rounding. Thickness is the radius of the section.
        const Vec2 on = OnCircle(Share(i % rings, rings)) * thickness;
        // Runs from the bottom by the outside to the top, so that the outer side goes upwards as
        // in the other profiles.
        profile.push_back({{radius + on.x, -on.y, 0, 0}});
    }
    return Revolve(profile, attributes, options);
}

Solid Box(ShapeAttributes& attributes, const ShapeOptions& options) {
    const Vec3 half = attributes.Triple("size", Vec3(1)) * 0.5f;
    // No bevel may exceed half the shortest side, or the core would turn inside out. A silhouette
    // gets none.
    const float most = options.detail == MeshDetail::Silhouette ? 0 : std::min({half.x, half.y, half.z});
    const float bevel = std::min(attributes.Number("bevel", 0), most);
    const int steps = Segments(attributes.Count("steps", 1, 1), 1, options);
    const Vec2 taper = attributes.Pair("taper", Vec2(1));
    const Vec3 core = half - bevel;
    Solid solid;
    // The lower half of the rings rounds the bottom edge and the upper half the top one. With one
    // step and a bevel b the heights are -half, -half + b, half - b and half.
    for (int level = 0; level < 2 * (steps + 1); ++level) {
        const bool upper = level > steps;
        // The upper half repeats the angle at which the lower one stopped, because the straight
        // side lies between those two rings.
        const Vec2 edge = OnCircle(Share(level - upper, 4 * steps)) * bevel;
        const float y = (upper ? core.y : -core.y) - edge.y;
        // Goes from 1 at the bottom to the full taper at the top. A box without height is not
        // narrowed, which also avoids dividing by 0.
        const Vec2 narrowing = Lerp(Vec2(1), taper, half.y > 0 ? y / half.y * 0.5f + 0.5f : 0);
        Ring ring;
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 centre = glm::sign(OnCircle(Share(2 * corner + 1, 8))) * Vec2(core.x, core.z);
            // Each corner is a quarter circle of steps + 1 points. Without a bevel they coincide,
            // but their number stays the same, and the caps below count on it.
            for (int i = 0; i <= steps; ++i) {
                const Vec2 at = (centre + OnCircle(Share(corner * steps + i, 4 * steps)) * edge.x) * narrowing;
                ring.emplace_back(at.x, y, at.y);
            }
        }
        solid.AddRing(ring, true);
    }
    solid.CapStart(4 * (steps + 1));
    solid.CapEnd(4 * (steps + 1));
    return solid;
}

// The outline, clockwise from above, with its corners cut `smooth` times.
std::vector<Vec2> ReadOutline(ShapeAttributes& attributes) {
    std::vector<Vec2> outline;
    for (const ListPoint& point : attributes.List("outline", 2, 3))
        outline.emplace_back(point.numbers);
    // Each pass replaces a corner by two points, at a quarter and three quarters of the sides, and
    // so doubles the outline. Four passes already make 64 points of 4.
    for (int pass = std::min(attributes.Count("smooth", 0, 0), 4); pass > 0; --pass) {
        std::vector<Vec2> cut;
        for (size_t i = 0; i < outline.size(); ++i) {
            for (const float t : {0.25f, 0.75f})
                cut.push_back(Lerp(outline[i], outline[(i + 1) % outline.size()], t));
        }
        outline = std::move(cut);
    }
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - a.y * b.x;
    }
    // The sign of the area tells which way the outline was written. Either way is accepted, but
    // Grown relies on this one to know where outside is.
    if (area > 0)
        std::ranges::reverse(outline);
    return outline;
}

Ring Grown(const std::vector<Vec2>& outline, float outward, float y) {
    Ring ring;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 out = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        // The longer step at a corner keeps both sides at the same distance: at a right angle it
        // is (1, 1), 1.41 long. The limit of 0.3 stops sharp corners from shooting far out.
        const Vec2 mitre = (in + out) / std::max(1 + Dot(in, out), 0.3f);
        const Vec2 at = outline[i] + Vec2(-mitre.y, mitre.x) * outward;
        ring.emplace_back(at.x, y, at.y);
    }
    return ring;
}

Solid Extrude(ShapeAttributes& attributes, const ShapeOptions&) {
    const std::vector<Vec2> outline = ReadOutline(attributes);
    const float height = attributes.Number("height", 1);
    const float bevel = attributes.Number("bevel", 0);
    // A written profile replaces the one made from height and bevel. Its first number is how far
    // the outline grows, so the bevel, which draws it in, is negative.
    const std::vector<ListPoint> profile =
        attributes.Has("profile")
            ? attributes.List("profile", 2, 1)
            : std::vector<ListPoint>{{{0, 0, 0, 0}}, {{0, height - bevel, 0, 0}}, {{-bevel, height, 0, 0}}};
    Solid solid;
    for (const ListPoint& point : SpreadColors(profile))
        solid.AddRing(Grown(outline, point.numbers.x, point.numbers.y), true, point.color);
    if (attributes.Flag("closed"))
        solid.CapStart(outline.size());
    solid.CapEnd(outline.size());
    return solid;
}

Solid Tube(ShapeAttributes& attributes, const ShapeOptions& options) {
    std::vector<Vec4> controls;
    // The fourth number of each control point is the radius, which is blended along the curve with
    // the position.
    for (const ListPoint& point : attributes.List("curve", 4, 2))
        controls.push_back(point.numbers);
    const int sides = Segments(attributes.Count("sides", 6, 3), 6, options);
    // Two control points make a straight tube, for which one step is enough.
    const int steps = Segments(attributes.Count("steps", controls.size() == 2 ? 1 : 4, 1), 2, options);
    Solid solid;
    // Slightly off the axis, so that a tube running along z still gets a cross product to work
    // with.
    Vec3 front(0.01f, 0.02f, 1);
    for (int step = 0; step <= steps; ++step) {
        const float t = Share(step, steps);
        const Vec4 at = BezierPoint(controls, t);
        const Vec3 along = Normalized(Vec3(BezierPoint(controls, t + 0.01f) - BezierPoint(controls, t - 0.01f)));
        const Vec3 side = Normalized(glm::cross(along, front));
        // Takes out the part that lies along the curve and hands the rest to the next step. Rings
        // therefore turn only as far as the curve bends, and the tube does not twist.
        front = glm::cross(side, along);
        Ring ring;
        for (int i = 0; i < sides; ++i) {
            const Vec2 on = OnCircle(Share(i, sides)) * at.w;
            ring.push_back(Vec3(at) + side * on.x + front * on.y);
        }
        solid.AddRing(ring, true);
    }
    solid.CapStart(sides);
    solid.CapEnd(sides);
    return solid;
}

Solid Ribbon(ShapeAttributes& attributes, const ShapeOptions& options) {
    const std::vector<Vec3> samples =
        SampleCurve(ReadCurve(attributes, options.findCurve), attributes.Number("step", 0.2f));
    // Colours carry forward from point to point, so they are spread before the order is reversed.
    std::vector<ListPoint> section = SpreadColors(attributes.List("section", 2, 2));
    std::ranges::reverse(section);
    Solid solid;
    for (size_t i = 0; i < samples.size(); ++i) {
        // The direction between the neighbours on both sides; the first and last samples have only
        // one.
        const Vec3 along = samples[std::min(i + 1, samples.size() - 1)] - samples[i == 0 ? 0 : i - 1];
        // Level whatever the slope, so the ribbon does not lean in its bends.
        const Vec3 right = Normalized(glm::cross(kUp, along));
        Ring ring;
        for (const ListPoint& point : section)
            ring.push_back(samples[i] + right * point.numbers.x + kUp * point.numbers.y);
        solid.AddRing(ring, false);
    }
    // AddRing takes one colour for a whole ring, but here the colour changes across it. Points lie
    // ring by ring, so with a section of 3, point 7 belongs to section point 1.
    for (size_t i = 0; i < solid.points.size(); ++i)
        solid.points[i].color = section[i % section.size()].color;
    return solid;
}

Solid Plane(ShapeAttributes& attributes, const ShapeOptions&) {
    const Vec2 size = attributes.Pair("size", Vec2(1));
    const float cell = attributes.Number("cell", std::max(size.x, size.y));
    // A size of 4 by 2 with a cell of 1 gives 4 by 2 cells. More cells give roughening more points
    // to move.
    const Int2 cells = glm::clamp(glm::ceil(size / std::max(cell, 0.01f)), 1.f, 1000.f);
    Solid solid;
    for (int z = 0; z <= cells.y; ++z) {
        Ring row;
        for (int x = cells.x; x >= 0; --x)
            row.emplace_back((Share(x, cells.x) - 0.5f) * size.x, 0, (Share(z, cells.y) - 0.5f) * size.y);
        solid.AddRing(row, false);
    }
    for (Solid::Point& point : solid.points)
        point.uv = Vec2(point.position.x, -point.position.z) / size + 0.5f;
    return solid;
}

// A name listed here is at once accepted as a shape by the modeller.
const std::map<std::string_view, Solid (*)(ShapeAttributes&, const ShapeOptions&)> kPrimitives{
    {"lathe", Lathe}, {"sphere", Sphere},   {"cylinder", Cylinder}, {"cone", Cone},     {"torus", Torus},
    {"box", Box},     {"extrude", Extrude}, {"tube", Tube},         {"ribbon", Ribbon}, {"plane", Plane}};

} // namespace

bool IsPrimitive(std::string_view elementName) {
    return kPrimitives.contains(elementName);
}

Solid BuildPrimitive(ShapeAttributes& attributes, const ShapeOptions& options) {
    // Throws for a name that is not in the table, so callers check with IsPrimitive first, as the
    // modeller does through IsShape.
    return kPrimitives.at(attributes.Source().name)(attributes, options);
}

} // namespace spire
