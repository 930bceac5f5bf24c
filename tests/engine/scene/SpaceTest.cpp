/*
 * Checks the geometry that scenes rest on: parent and child transforms, anchored rectangles,
 * camera projection and ray casts. Objects are built from XML with round numbers, so that the
 * expected points can be worked out by hand, and compared within a hundredth of a unit.
 */
#include "engine/platform/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Physics.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

using SpaceTest = EngineTest;

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 0.01f;
}

TEST_F(SpaceTest, ChildrenFollowTheirParentUnlessTheyAreMovedAway) {
    SceneObject& parent = Build(R"(<node pos="10 0 0" rot="0 90 0" scale="2"><node name="child" pos="0 0 1"/></node>)");
    Transform& child = parent.Find("child")->GetTransform();
    // The quarter turn about y takes local z to world x, and the scale doubles it: 10 + 1 * 2 =
    // 12.
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0)));
    parent.GetTransform().SetPosition({0, 5, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3(2, 5, 0)));
    child.SetPosition({0, 5, 4});
    // The world offset from the parent is (0, 0, 4). Undoing the turn makes it -4 along x, and
    // undoing the scale makes it -2.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(-2, 0, 0)));

    // Would close a loop, so it is refused with one logged error and the hierarchy stays as it
    // was.
    parent.SetParent(&child.GetObject());
    EXPECT_EQ(m_Log.Errors().size(), 1u);
    // The second argument keeps the world pose, so the parent's turn and scale move into the
    // child's own values.
    child.GetObject().SetParent(nullptr, true);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 5, 4)));
    EXPECT_THAT(child.Forward(), IsNear(kRight));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
}

TEST_F(SpaceTest, RectanglesKeepToTheirAnchorsAsTheParentGrows) {
    SceneObject& root = Build(R"(<rect size="200 100">
        <rect name="bar" anchor="stretch-x top" inset="10 0 30 0" size="20" pos="0 -5">
            <rect name="close" anchor="right" size="16" pos="-2 0"/></rect></rect>)");
    const RectTransform& bar = *root.Find("bar")->GetRect();
    RectTransform& close = *root.Find("bar/close")->GetRect();
    // The root spans -100 to 100 by -50 to 50. Insets of 10 and 30 leave -90 to 70; the top edge
    // sits 5 below 50, and a height of 20 reaches down to 25.
    EXPECT_THAT(bar.WorldCorners()[0], IsNear(Vec3(-90, 25, 0)));
    EXPECT_THAT(bar.WorldCorners()[2], IsNear(Vec3(70, 45, 0)));

    root.GetRect()->SetSize({400, 300});
    // The bar now ends at x = 170 and is centred on y = 135. The button's right edge is 2 further
    // in, at 168, and its top 8 higher, at 143.
    EXPECT_THAT(close.WorldCorners()[2], IsNear(Vec3(168, 143, 0)));
    close.SetPosition({0, 135, 0});
    // Measured from the right-hand anchor at x = 170, so a world x of 0 becomes -170.
    EXPECT_THAT(close.AnchoredPosition(), IsNear(Vec2(-170, 0)));
}

TEST_F(SpaceTest, ARayThroughAProjectedPointMeetsItAndNarrowScreensKeepTheirSides) {
    for (const char* lens : {R"(fieldOfView="24")", R"(orthographicSize="12")"}) {
        const Camera& camera =
            *Build(Format(R"(<node pos="0 40 -28" rot="55 0 0"><Camera minAspect="0.5625" {0}/></node>)", lens))
                 .GetComponent<Camera>();
        const Vec3 point(3, 1, 5);
        Screen::SetWindowSize({720, 1280});
        const Vec3 seen = camera.WorldToScreenPoint(point);
        const Ray ray = camera.ScreenPointToRay(Vec2(seen));
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point));

        const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
        // Redoes the projection by hand: clip space runs from -1 to 1, so adding 1 and scaling by
        // half the window gives pixels.
        EXPECT_THAT((Vec2(clip) / clip.w + 1.f) * Vec2(360, 640), IsNear(Vec2(seen)));
        Screen::SetWindowSize({720, 1600});
        // 720 by 1600 is narrower than minAspect, so the width in view is kept and the 320 extra
        // rows are split, 160 below and 160 above.
        EXPECT_THAT(Vec2(camera.WorldToScreenPoint(point)), IsNear(Vec2(seen) + Vec2(0, 160)));
    }
}

TEST_F(SpaceTest, RaysMeetRunningCollidersOnTheirLayers) {
    Build(R"(<node>
        <node layer="9" pos="0 0 10" rot="0 45 0" scale="2"><BoxCollider/></node>
        <node layer="2" pos="0 0 5"><BoxCollider/></node>
        <node layer="9" pos="0 0 -5"><BoxCollider/></node>
        <node layer="9" pos="0 0 7"><BoxCollider center="2 0 0"/><BoxCollider enabled="false"/></node></node>)");
    const Ray ray{{}, kForward};
    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 1u);
    // The box has sides of 2 and is turned by 45 degrees, so an edge faces the ray, half a
    // diagonal (the root of 2) before its centre.
    EXPECT_THAT(hits[0].point, IsNear(Vec3(0, 0, 10 - std::sqrt(2.f))));
    // Adds the box on layer 2, which the default mask leaves out. The others lie behind the ray,
    // beside it or are disabled.
    EXPECT_EQ(Physics::RaycastAll(ray, 100, Layers::kAll).size(), 2u);
    // The nearest point is about 8.59 away, beyond the limit of 8.
    EXPECT_EQ(Physics::RaycastAll(ray, 8, Layers::MaskOf(9)).size(), 0u);
}

} // namespace
} // namespace spire
