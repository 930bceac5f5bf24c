/*
 * Cooks short XML shapes into a model bundle in memory and measures the meshes and the material
 * that come out. The shape tests go through Meshes, which wraps the text in a node, cooks it,
 * loads the template and hands back the meshes of its renderers. The tests then read vertices and
 * triangles, by detail level where that matters, and compare them with volumes and counts worked
 * out by hand. The material test loads its asset from the cooked bundle directly, and the test of
 * mistakes expects the cooking itself to throw.
 */
#include "bake/Cooker.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

using testing::HasSubstr;

class ModelCookerTest : public EngineTest {
protected:
    static Bundle Cook(std::string_view assets) {
        return Bundle(
            BundleBuilder("model", nullptr).Cook(*Element::Parse(Format("<bundle>{0}</bundle>", assets), "m.xml")));
    }

    // The meshes of a template with these contents, in the order of their nodes.
    static std::vector<std::shared_ptr<Mesh>> Meshes(std::string_view contents) {
        Bundle bundle = Cook(Format("<node>{0}</node>", contents));
        const auto model = *bundle.Load<Template>("model");
        std::vector<std::shared_ptr<Mesh>> meshes;
        // The shared pointers keep the meshes alive once the local bundle and template are gone,
        // and let a test compare meshes by identity.
        for (const MeshRenderer* renderer : model->Root().GetComponentsInChildren<MeshRenderer>())
            meshes.push_back(renderer->m_Mesh);
        return meshes;
    }
};

TEST_F(ModelCookerTest, ClosedShapesFaceOutwardAndHaveTheirVolume) {
    // The volumes follow from the shapes: the mirrored box has 1 x 2 x 3 = 6, twice for the mirror
    // and three times around, so 36. A box of size 2 with a bevel of 1 is a ball of radius 1. The
    // last two rows are one L-shaped outline of area 3 wound both ways, and both must face
    // outward.
    const std::pair<const char*, float> cases[] = {
        {R"(<box size="1 2 3"/>)", 6},
        {R"(<box size="2" bevel="1" steps="12"/>)", 4 * kPi / 3},
        {R"(<box size="1 2 3" pos="5 0 0" rot="10 20 30" mirror="true" around="3"/>)", 36},
        {R"(<sphere radius="1" sides="40"/>)", 4 * kPi / 3},
        {R"(<cone radius="1" height="3" sides="40" closed="true" axis="-x"/>)", kPi},
        {R"(<lathe sides="40" profile="0 0, 1 0 #f00, 1 1 #0f0, 1 2 ~#00f, 0 2"/>)", 2 * kPi},
        {R"(<torus radius="2" thickness="0.5" sides="40" rings="40"/>)", kPi * kPi},
        {R"(<tube curve="0 0 0 1, 0 0 2 1" sides="40"/>)", 2 * kPi},
        {R"(<extrude outline="0 0, 2 0, 2 1, 1 1, 1 2, 0 2" closed="true"/>)", 3},
        {R"(<extrude outline="0 2, 1 2, 1 1, 2 1, 2 0, 0 0" closed="true"/>)", 3}};
    for (const auto& [shape, expected] : cases) {
        const MeshData mesh = Meshes(shape)[0]->Data();
        float volume = 0;
        // Sums the signed volumes of the tetrahedra between the origin and each triangle. For a
        // closed mesh the parts outside cancel, so the shape may lie anywhere, and faces turned
        // inward would make the sum negative.
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
            const Vec3 a = corner(0).position, b = corner(1).position, c = corner(2).position;
            volume += Dot(a, glm::cross(b, c)) / 6;
            // The winding must agree with the stored normal, since the volume alone sees only the
            // winding.
            ASSERT_GT(Dot(corner(0).Normal(), glm::cross(b - a, c - a)), 0) << shape;
        }
        // Flat sides cut a little off a round shape: a polygon of 40 sides covers about 99.6% of
        // its circle. The 2% leaves room for that.
        EXPECT_NEAR(volume, expected, expected * 0.02f) << shape;
    }
}

TEST_F(ModelCookerTest, TwinsShareAMeshAndHiddenOrFineShapesCostNothing) {
    const auto meshes = Meshes(R"(<node><box/></node><node pos="1 0 0"><box/></node>
                                  <node><box/><sphere radius="0.2"/><box pos="3 0 0" downTo="fine"/></node>)");
    // Compares pointers: equal boxes under nodes at different places must give the very same mesh
    // object.
    EXPECT_EQ(meshes[0], meshes[1]);
    // 24 triangles are two boxes of 12, so the small sphere inside the first box adds none. The
    // box marked downTo="fine" is missing from the coarse level, which leaves 12.
    EXPECT_EQ(meshes[2]->Data(MeshDetail::Fine).indices.size(), 24u * 3);
    EXPECT_EQ(meshes[2]->Data(MeshDetail::Coarse).indices.size(), 12u * 3);
}

// An open band of a lathe has two triangles a side.
TEST_F(ModelCookerTest, TheCoarseLevelHasFewerSidesButStaysRoundAndFacetsStay) {
    struct Case {
        const char* lathe;
        size_t fine, coarse;
    };
    // The coarse level is not simply half: 8 sides become 5, and 4 stay 4. With crease="20" the 8
    // sides remain, as neighbouring sides of an octagon turn by 45 degrees and so meet in a real
    // edge.
    const Case cases[] = {
        {R"(sides="12")", 12, 6}, {R"(sides="8")", 8, 5}, {R"(sides="4")", 4, 4}, {R"(sides="8" crease="20")", 8, 8}};
    for (const auto& [lathe, fine, coarse] : cases) {
        const auto mesh = Meshes(Format(R"(<lathe {0} profile="1 0, 1 1"/>)", lathe))[0];
        EXPECT_EQ(mesh->Data(MeshDetail::Fine).indices.size(), fine * 6) << lathe;
        EXPECT_EQ(mesh->Data(MeshDetail::Coarse).indices.size(), coarse * 6) << lathe;
    }
}

TEST_F(ModelCookerTest, ARoadFollowsItsControlPointsAndScatterKeepsOffIt) {
    const auto meshes = Meshes(R"(
        <node name="path" pos="0 0 1"><node><node pos="-4 0 0"/><node pos="0 0 4"/><node pos="4 0 0"/></node></node>
        <node><MeshRenderer scenery="true"/><ribbon along="path" section="-0.5 0, 0 1, 0.5 0" claim="true"/></node>
        <node><MeshRenderer scenery="true"/><scatter area="6" count="200" room="0.2"><plane size="0.01"/></scatter></node>)");
    // The path's points lie at (-4, 1), (0, 5) and (4, 1) in x and z once the parent's offset is
    // added. As control points of a quadratic curve they give z = 3 - x²/8, which passes x = 0 at
    // z = 3, not 5. The distance is taken along z, so it is never less than the true distance to
    // the curve.
    const auto offRoad = [](Vec3 p) { return std::abs(p.z - (3 - p.x * p.x / 8)); };
    for (const MeshVertex& vertex : meshes[0]->Data().vertices) {
        EXPECT_GT(vertex.Normal().y, 0);
        // Vertices of the raised middle lie on the curve itself. Those of the edges are 0.5 away
        // across the road, which becomes about 0.71 along z at the ends, where the curve slopes by
        // 1.
        EXPECT_LT(offRoad(vertex.position), vertex.position.y > 0.5f ? 1e-3f : 0.8f);
    }
    // 200 planes of 4 vertices: the claimed road moves the scattered pieces elsewhere but costs
    // none of them.
    EXPECT_EQ(meshes[1]->Data().vertices.size(), 800u);
    for (const MeshVertex& vertex : meshes[1]->Data().vertices)
        EXPECT_GT(offRoad(vertex.position), 0.55f);
}

TEST_F(ModelCookerTest, MistakesAreNamedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<sphere raduis="1"/>)", "raduis"},         {R"(<sphere sides="2"/>)", "sides"},
        {R"(<lathe profile="1 0, 2"/>)", "2 numbers"}, {R"(<box color="#12"/>)", "colour"},
        {R"(<group><node/></group>)", "not a shape"},  {R"(<ribbon along="lost" section="0 0, 1 0"/>)", "lost"}};
    for (const auto& [shape, complaint] : cases) {
        // The init capture gives the lambda its own copy, since a structured binding cannot be
        // captured by name before C++20.
        EXPECT_THAT([text = shape] { Meshes(text); },
                    testing::ThrowsMessage<Failure>(testing::AllOf(HasSubstr("m.xml:1"), HasSubstr(complaint))));
    }
}

TEST_F(ModelCookerTest, AMaterialStartsFromItsShaderWhichIsFoundByItsTitle) {
    Bundle bundle = Cook(R"(
        <shader name="masked" title="Custom/Masked" base="Lit" keywords="CLIP_RECT"><float name="_MaxX" value="7"/></shader>
        <material name="ghost" shader="@:masked" blend="alpha"><color name="_Color" value="#FF0000"/></material>)");
    const auto ghost = *bundle.Load<Material>("ghost");
    EXPECT_EQ(ghost->GetShader(), Shader::Find("Custom/Masked"));
    // The material sets no _MaxX, so the 7 can only come from the shader's own default.
    EXPECT_EQ(ghost->GetFloat("_MaxX"), 7);
    EXPECT_EQ(ghost->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ghost->State(), (DrawState{BlendMode::Alpha, true, false, true}));
}

} // namespace
} // namespace spire
