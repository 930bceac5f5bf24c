/*
 * Checks which objects the pointer meets and which of them get the click. Scenes overlap on
 * purpose: one ray query lists the hits from the topmost down, and simulated presses, drags and
 * releases then show where a click ends up. Clicks are added up in one counter per test, so its
 * later checks include the earlier clicks.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/PointerListener.h"

namespace spire {
namespace {

using testing::ElementsAre;

class EventSystemTest : public UiTest {
protected:
    std::vector<std::string> HitsAt(Vec2 point) {
        std::vector<std::string> names;
        // Points are given from the centre, the ray query wants them from the corner of the
        // screen.
        for (const PointerHit& hit : EventSystem::GetInstance().RaycastAll(point + Screen::Size() / 2.f))
            names.push_back(hit.object->Name());
        return names;
    }

    void CountClicks(std::string_view name) {
        Get<Button>(name).onClick.Add([this] { ++m_Clicks; });
    }

    int m_Clicks = 0;
};

TEST_F(EventSystemTest, HitsComeInDrawingOrderAndOnlyFromWhatTakesThePointer) {
    Show(R"(<rect name="raised"><Canvas order="5"/><Image/></rect>
            <rect name="parent"><Image/><rect name="child"><Image color="#0000"/></rect></rect>
            <rect name="picture"><Image raycast="false"/></rect>
            <rect name="hidden" active="false"><Image/></rect>
            <rect name="flat" scale="0"><Image/></rect>
            <rect><TransparencyGroup blocksPointer="false"/><rect name="ghost"><Image/></rect></rect>
            <rect pos="70 0"><Mask/><rect name="masked" pos="-70 0"><Image/></rect></rect>
            <rect pos="10000 10000"><Canvas/><rect name="parked" pos="-10000 -10000"><Image/></rect></rect>)");
    EXPECT_THAT(HitsAt({0, 0}), ElementsAre("raised", "child", "parent"));
    EXPECT_THAT(HitsAt({40, 0}), ElementsAre("raised", "masked", "child", "parent"));
    EXPECT_THAT(HitsAt({60, 0}), ElementsAre());
}

TEST_F(EventSystemTest, TheCanvasFollowsTheScreensShape) {
    Show(R"(<rect name="corner" anchor="top right"><Image/><Button/></rect>)");
    CountClicks("corner");
    // The canvas keeps at least 720 by 1280 units and grows along the longer side: 360 by 800
    // pixels are scaled by a half, which gives 720 by 1600.
    for (const auto& [window, canvas] : {std::pair(Int2(960, 1280), Vec2(960, 1280)), {{360, 800}, {720, 1600}}}) {
        Screen::SetWindowSize(window);
        Tap(Screen::Size() / 2.f - 10.f);
        EXPECT_THAT(Named("canvas").GetRect()->Size(), IsNear(canvas));
    }
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(EventSystemTest, AClickBubblesAndMustEndWhereItBegan) {
    Show(R"(<rect name="button"><Button/><rect><Image/></rect></rect>)");
    CountClicks("button");
    Tap({0, 0});
    // Pressed and released on the same button, so it still counts as a click; nothing around it
    // takes the drag.
    Drag({-40, 0}, {40, 0});
    EXPECT_EQ(m_Clicks, 2);

    // Leaving the button before the release, or entering it after the press, gives no click.
    Drag({0, 0}, {200, 0});
    Drag({200, 0}, {0, 0});
    Get<Button>("button").SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(m_Clicks, 2);
    EXPECT_FALSE(Get<Button>("button").IsPressed());
}

TEST_F(EventSystemTest, ADragOfTheViewAroundCancelsTheClick) {
    Show(R"(<rect size="400"><ScrollView content="content"/>
              <rect name="content" anchor="top" size="400 900"><rect name="cell" anchor="stretch"><Image/></rect></rect>
            </rect>)");
    PointerListener& listener = PointerListener::Get(Named("cell"));
    std::vector<bool> releases;
    listener.SetClickHandler([&] { ++m_Clicks; });
    listener.SetReleaseHandler([&] { releases.push_back(listener.IsDrag()); });
    // The scroll view takes over this drag, so the click is dropped, but the release is still
    // reported and marked as a drag. Moving by 5 is too little to start one.
    Drag({0, 0}, {0, 100});
    Drag({0, 0}, {0, 5});
    EXPECT_THAT(releases, ElementsAre(true, false));
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(EventSystemTest, AControlMayVanishUnderTheFinger) {
    Show(R"(<rect name="under"><Image/><Button/></rect><rect name="over"><Image/><Button/></rect>)");
    CountClicks("under");
    Get<Button>("over").onClick.Add([&] { Scene::DestroyImmediate(&Named("over")); });
    Tap({0, 0});
    // The button beneath is now under the pointer, yet it must not inherit the click of the one
    // that removed itself.
    EXPECT_TRUE(EventSystem::GetInstance().IsPointerOverUI());
    EXPECT_EQ(m_Clicks, 0);

    EventSystem::Execute(&Named("under"), PointerAction::Click, {});
    Pointer(Kind::PointerDown, {0, 0});
    // The pressed object goes at the end of the step, so the release finds nothing to click. The
    // count of 1 comes from the direct Execute() above.
    Scene::Destroy(&Named("under"));
    Step();
    Pointer(Kind::PointerUp, {0, 0});
    EXPECT_FALSE(EventSystem::GetInstance().IsPointerOverUI());
    EXPECT_EQ(m_Clicks, 1);
}

} // namespace
} // namespace spire
