/*
 * Walks a tree of shape elements, gathers one mesh piece for each primitive and joins the pieces
 * into a single mesh. Both build methods go through AddAll, which starts a new list of pieces. Add
 * reads what the kinds of shape have in common and calls AddPlaced for each placement, which
 * builds a primitive, scatters copies or goes down into the children. The context is passed down
 * by value, so what an element sets reaches its descendants but not its siblings. Footprints
 * outlive a call, so the order in which nodes are built affects where copies are scattered.
 */
#include "bake/models/Modeller.h"

#include "bake/models/Noise.h"
#include "bake/models/Pieces.h"

#include "engine/core/Enum.h"

namespace spire {
namespace {

// With a crease angle below this the primitive counts as faceted, and a close look gives it no
// extra segments.
constexpr float kLeastRoundCrease = 45;

Mat4 Turned(Vec3 degrees) {
    return ComposeMatrix({}, FromEuler(degrees), Vec3(1));
}

// Primitives are built about +y; `axis` names where that goes.
Mat4 ReadAxis(ShapeAttributes& attributes) {
    const std::pair<std::string_view, Vec3> turns[] = {{"y", {0, 0, 0}},    {"-y", {180, 0, 0}}, {"z", {90, 0, 0}},
                                                       {"-z", {-90, 0, 0}}, {"x", {0, 0, -90}},  {"-x", {0, 0, 90}}};
    const std::string axis = attributes.Text("axis", "y");
    for (const auto& [name, degrees] : turns) {
        if (axis == name)
            return Turned(degrees);
    }
    throw attributes.Source().Error("\"{0}\" is not an axis", axis);
}

// Where the copies of a shape go, in its parent's space.
std::vector<Mat4> ReadPlacements(ShapeAttributes& attributes) {
    // Applied from right to left: the turn to the axis comes first, so scale and rot already see
    // the shape lying along its axis.
    const Mat4 own = ComposeMatrix(attributes.Triple("pos", {}), FromEuler(attributes.Triple("rot", {})),
                                   attributes.Triple("scale", Vec3(1))) *
                     ReadAxis(attributes);
    const int around = attributes.Count("around", 1, 1);
    const float phase = attributes.Number("phase", 0);
    const bool mirror = attributes.Flag("mirror");
    std::vector<Mat4> placements;
    for (int i = 0; i < around; ++i) {
        // The turn comes after pos, so pos sets the radius of the circle. With around 4 and phase
        // 45 the copies stand at 45, 135, 225 and 315 degrees.
        placements.push_back(Turned({0, phase + 360.f * static_cast<float>(i) / static_cast<float>(around), 0}) * own);
        // Reflects the copy just added in the plane x = 0, so there are twice as many placements.
        if (mirror)
            placements.push_back(ComposeMatrix({}, FromEuler({}), {-1, 1, 1}) * placements.back());
    }
    return placements;
}

void ReadSurface(ShapeAttributes& attributes, Surface& surface) {
    if (const std::optional<Color> color = attributes.Colour("color")) {
        surface.color = *color;
        // A new colour drops the inherited second one, unless this element gives color2 as well.
        surface.color2.reset();
    }
    if (const std::optional<Color> color2 = attributes.Colour("color2"))
        surface.color2 = color2;
    surface.patch = attributes.Number("patch", surface.patch);
    surface.gloss = attributes.Number("gloss", surface.gloss);
    surface.glow = attributes.Number("glow", surface.glow);
    surface.crease = attributes.Number("crease", surface.crease);
}

// The noise is taken where the shape ends up, so no two copies are alike.
void Roughen(Solid& solid, ShapeAttributes& attributes, const Mat4& placement) {
    const Vec3 rough = attributes.Triple("rough", {});
    // Read before the early return, so that grain without rough is not refused as unknown. The
    // lower limit keeps the division below from dividing by 0.
    const float grain = std::max(attributes.Number("grain", 0.2f), 0.01f);
    if (rough == Vec3(0))
        return;
    // The offset depends only on the position, so points that share a place move together and no
    // gap opens between them.
    for (Solid::Point& point : solid.points)
        point.position += NoiseVector(TransformPoint(placement, point.position) / grain) * rough;
}

// Lighter or darker, and warmer or cooler.
Color RandomTint(Random& random, float amount) {
    // With light at 1.1 and warmth at 0.1 the tint is (1.2, 1.1, 1.0).
    const float light = 1 + random.Range(-amount, amount);
    const float warmth = random.Range(-amount, amount);
    return {light + warmth, light, light - warmth, 1};
}

} // namespace

bool Modeller::IsShape(std::string_view elementName) {
    return elementName == "group" || elementName == "scatter" || IsPrimitive(elementName);
}

MeshData Modeller::Build(const Element& node, const Mat4& nodeToTemplate, MeshDetail detail) {
    AddAll(node, nodeToTemplate, detail);
    // Small pieces go first, which leaves fewer pairs for the search below. Both steps need the
    // pieces apart, so they come before joining.
    if (detail == MeshDetail::Silhouette)
        DropSmallPieces(m_Pieces);
    if (detail != MeshDetail::CloseUp)
        DropBuriedTriangles(m_Pieces);
    return JoinPieces(m_Pieces);
}

MeshData Modeller::BuildScenery(const Element& node, const Mat4& nodeToTemplate) {
    AddAll(node, nodeToTemplate, MeshDetail::Fine);
    return JoinPieces(m_Pieces);
}

void Modeller::AddAll(const Element& node, const Mat4& nodeToTemplate, MeshDetail detail) {
    m_NodeToTemplate = nodeToTemplate;
    m_Detail = detail;
    m_Pieces.clear();
    // Other children of a node are passed over here, whereas Add throws when a shape has a child
    // that is not one.
    for (const Element& child : node.children) {
        if (IsShape(child.name))
            Add(child, {});
    }
}

void Modeller::Add(const Element& shape, Context context) {
    if (!IsShape(shape.name))
        throw shape.Error("not a shape");
    ShapeAttributes attributes(shape);
    ReadSurface(attributes, context.surface);
    const std::string level = attributes.Text("downTo", "silhouette");
    const std::optional<MeshDetail> last = EnumFromName<MeshDetail>(level);
    if (!last)
        throw shape.Error("\"{0}\" is not a level of detail", level);
    // Relies on the levels being declared from the most detailed to the least. Leaving here also
    // skips RefuseUnread, as the builder has not read its attributes yet.
    if (m_Detail > *last)
        return;
    // Once set, a claim holds for all descendants; a child cannot undo it.
    context.claims |= attributes.Flag("claim");
    const Mat4 parent = context.placement;
    for (const Mat4& placement : ReadPlacements(attributes)) {
        context.placement = parent * placement;
        AddPlaced(attributes, context);
    }
    // Has to follow the loop, because the builders read their attributes while they build.
    attributes.RefuseUnread();
}

void Modeller::AddPlaced(ShapeAttributes& attributes, const Context& context) {
    const Element& shape = attributes.Source();
    // The children of a scatter are its choices, so the loop below must not add them as well.
    if (shape.name == "scatter")
        return Scatter(attributes, context);
    if (shape.name != "group")
        AddPrimitive(attributes, context);
    for (const Element& child : shape.children)
        Add(child, context);
}

void Modeller::AddPrimitive(ShapeAttributes& attributes, const Context& context) {
    Solid solid = BuildPrimitive(attributes, {m_FindCurve, m_Detail, context.surface.crease < kLeastRoundCrease});
    Roughen(solid, attributes, context.placement);
    MeshData& piece = m_Pieces.emplace_back();
    context.surface.Append(std::move(solid), context.placement, piece);
    if (!context.claims)
        return;
    // Vertices are in the node's space, but footprints are compared across nodes, in the
    // template's.
    const auto corner = [&](size_t index) {
        return TransformPoint(m_NodeToTemplate, piece.vertices[piece.indices[index]].position);
    };
    for (size_t i = 0; i < piece.indices.size(); i += 3)
        m_Footprints.ClaimTriangle(corner(i), corner(i + 1), corner(i + 2));
}

void Modeller::Scatter(ShapeAttributes& attributes, const Context& context) {
    // Ends the loop when room leaves no free place: a count of 10 gives up after 300 tries, with
    // however many copies it has by then.
    constexpr int kTriesPerCopy = 30;
    const std::vector<Element>& choices = attributes.Source().children;
    if (choices.empty())
        throw attributes.Source().Error("nothing to scatter");
    const int count = attributes.Count("count", 1, 1);
    const Vec2 area = attributes.Pair("area", Vec2(1));
    const Curve curve =
        attributes.Has("along") || attributes.Has("curve") ? ReadCurve(attributes, m_FindCurve) : Curve{{Vec3(0)}};
    const std::vector<Vec3> centres = SampleCurve(curve, 0.05f);
    const Vec2 sizes = attributes.Pair("sizes", Vec2(1));
    const float room = attributes.Number("room", 0);
    const float keep = attributes.Number("keep", 0);
    const float vary = attributes.Number("vary", 0);
    // The same seed repeats the same draws, so a change in their order below moves the copies.
    Random random(attributes.Count("seed", 0, 0));
    for (int made = 0, tries = 0; made < count && tries < count * kTriesPerCopy; ++tries) {
        const Vec3 centre = centres[random.Range(0, static_cast<int>(centres.size()))];
        const Vec3 at = centre + Vec3{(random.Value() - 0.5f) * area.x, 0, (random.Value() - 0.5f) * area.y};
        const float size = random.Range(sizes.x, sizes.y);
        const Vec3 ground = TransformPoint(m_NodeToTemplate * context.placement, at);
        if (room > 0 && !m_Footprints.IsFree(ground, room * size))
            continue;
        // Claimed after this copy's own test, so it holds off later copies and not this one.
        if (keep > 0)
            m_Footprints.ClaimDisc(ground, keep * size);
        Context copy = context;
        copy.placement *= ComposeMatrix(at, AngleAxis(random.Range(0.f, 360.f), kUp), Vec3(size));
        copy.surface.tint = copy.surface.tint * RandomTint(random, vary);
        // Choices are taken in turn: with three of them, copies 0 to 4 use 0, 1, 2, 0 and 1.
        Add(choices[made++ % choices.size()], copy);
    }
}

} // namespace spire
