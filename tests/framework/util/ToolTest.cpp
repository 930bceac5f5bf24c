/*
 * Checks the formatting of numbers, times and names, and the conversions between world, interface
 * and screen. The formatting works on plain values and needs no engine, while the geometry builds
 * cameras and objects in a scene.
 */
#include "framework/util/Tool.h"

#include "framework/util/NumberExtension.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

TEST(NumberExtension, ShortensByCuttingDigitsOff) {
    // Whole numbers lose their further digits, so -1999 becomes -1.99K. The magnitude of INT64_MIN
    // does not fit the type, so simply negating it would overflow.
    const std::pair<int64_t, const char*> whole[] = {
        {-999, "-999"},      {1000, "1.00K"},    {-1999, "-1.99K"},     {54321, "54.32K"},
        {654321, "654.32K"}, {7654321, "7.65M"}, {INT64_MAX, "9.22AB"}, {INT64_MIN, "-9.22AB"},
    };
    for (const auto& [value, text] : whole)
        EXPECT_EQ(NumberExtension::ToLargeNum(value), text);
    // Reals are rounded instead: -1999.5 gives -2.00K, where the whole number above stays at 1.99.
    // Below 1000 the fraction is shown.
    const std::pair<double, const char*> real[] = {
        {999.5, "999.5"},   {1000.4, "1.00K"}, {-1999.5, "-2.00K"},
        {1e23, "100.00AC"}, {1e174, "1.00CB"}, {1.7e308, "170.00DT"},
    };
    for (const auto& [value, text] : real)
        EXPECT_EQ(NumberExtension::ToLargeNum(value), text);
    // Index i stands for 1000 to the power i + 1. After "T" at 3 come pairs of letters, 26 to each
    // first letter: "AA" is 4, "BA" is 4 + 26 = 30 and "DZ" is 4 + 3 * 26 + 25 = 107.
    for (const auto& [index, suffix] : {std::pair{3, "T"}, {4, "AA"}, {29, "AZ"}, {30, "BA"}, {107, "DZ"}})
        EXPECT_EQ(NumberExtension::toLargeNumSign.at(index), suffix);
}

TEST(Tool, ShortTexts) {
    EXPECT_EQ(Tool::ConvertHMSTime(59), "00:00:59");
    EXPECT_EQ(Tool::ConvertHMSTime(35999), "09:59:59");
    // Hours do not wrap into days and may take more than two digits.
    EXPECT_EQ(Tool::ConvertHMSTime(360600), "100:10:00");
    // These values are exact in binary, so they are true ties, and ties go to the even digit. A
    // negative number of digits counts as zero.
    EXPECT_EQ(Tool::ConvertFloatString(2.5f, 0), "2");
    EXPECT_EQ(Tool::ConvertFloatString(3.5f, -1), "4");
    EXPECT_EQ(Tool::ConvertFloatString(1.25f, 1), "1.2");
    EXPECT_EQ(Tool::GetAssetName("ui/a.b.jpg"), "a.b");
    // The dot belongs to the folder, so the folder has to be cut off before an extension is looked
    // for.
    EXPECT_EQ(Tool::GetAssetName("a.b/name"), "name");
}

using ToolTest = EngineTest;

TEST_F(ToolTest, AControlPlacedOverAWorldPointCoversItOnScreen) {
    Camera& world = Scene::Create("world").AddComponent<Camera>();
    Camera& ui = Scene::Create("ui").AddComponent<Camera>();
    ui.m_OrthographicSize = 640;
    SceneObject& panel = Scene::CreateRect("panel");
    // The offset and the scale of 2 catch a conversion that forgets the panel's own transform, as
    // the result must be in the panel's local units.
    panel.GetTransform().SetLocalPosition({30, -20, 100});
    panel.GetTransform().SetLocalScale(Vec3(2));
    const Vec3 point(1, 2, 10);

    Transform& mark = Scene::Create("mark", &panel).GetTransform();
    mark.SetLocalPosition({Tool::WorldToQGUIPoint(*panel.GetRect(), point, world, ui), 0});
    // Both points are compared on screen, since the two cameras see different parts of the world
    // and share nothing else.
    EXPECT_LT(Distance(Tool::QGUIToScreenPoint(mark, ui), Tool::WorldToScreenPoint(point, world)), 0.01f);
}

TEST_F(ToolTest, HitsComeNearestFirstAndHonourTheMask) {
    Camera& camera = Scene::Create("camera").AddComponent<Camera>();
    // The number serves as depth, layer and name. The boxes are made out of order, so nearest
    // first cannot come about by the order of creation.
    for (const int depth : {9, 3, 6}) {
        SceneObject& box = Scene::Create(ToText(depth));
        box.SetLayer(depth);
        box.GetTransform().SetLocalPosition({0, 0, depth});
        box.AddComponent<BoxCollider>();
    }
    // The point lies straight ahead of the camera, so the ray through its pixel meets all three
    // boxes and the mask alone leaves out 6.
    const Vec2 centre = Tool::WorldToScreenPoint({0, 0, 1}, camera);
    std::string names;
    for (const RaycastHit& hit : Tool::ScreenHitWorldObjs(centre, camera, ~Layers::MaskOf(6)))
        names += hit.collider->GetObject().Name();
    EXPECT_EQ(names, "39");
}

} // namespace
} // namespace spire
