/*
 * Runs position tweens on simulated time and checks where their objects stand and how often they
 * report their end. One case builds bare nodes and reads them part of the way through, the other
 * plays a tween on the canvas forwards, backwards and again after enabling.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/tween/Tweens.h"

namespace spire {
namespace {

using TweenTest = UiTest;

TEST_F(TweenTest, RunsItsCourseInEachMode) {
    // Each case is read after 5 * 0.25 = 1.25 seconds of a run that lasts one second. With a delay
    // of 0.75 half the run has passed, and easing in squares that: 0.5 * 0.5 gives 25. Looping is
    // a quarter into its second run, while ping-pong is a quarter of the way back, at 75.
    const std::pair<const char*, float> afterOneAndAQuarter[] = {{"", 100},
                                                                 {R"(delay="1")", 25},
                                                                 {R"(delay="0.75" easing="in")", 25},
                                                                 {R"(mode="loop")", 25},
                                                                 {R"(mode="ping-pong")", 75}};
    for (const auto& [attributes, x] : afterOneAndAQuarter) {
        const SceneObject& object = Build(Format(R"(<node><TweenPosition to="100 0 0" {0}/></node>)", attributes));
        Step(5, 0.25);
        EXPECT_NEAR(object.GetTransform().Position().x, x, 0.01) << attributes;
    }
}

TEST_F(TweenTest, FliesToItsTargetAndCallsBackOnceEachTimeItIsEnabled) {
    Show(R"(<rect name="icon" anchor="top left"><TweenPosition enabled="false" toTarget="end" duration="0.5"/></rect>
            <rect pos="50 0"><rect name="end"/></rect>)");
    TweenPosition& tween = Get<TweenPosition>("icon");
    int finishes = 0;
    tween.onFinishedCall = [&] { ++finishes; };
    Named("end").GetRect()->SetAnchoredPosition({100, -200});
    // The target has moved since the tween was built, so its position must be read again before
    // playing.
    tween.UpdateTarget();
    tween.Play(true);
    Wait(2);
    // The parent of "end" stands at 50, so 50 + 100 gives 150 in canvas units, although the icon
    // itself is anchored to another corner.
    EXPECT_THAT(tween.GetTransform().Position(), IsNear(Vec2(150, -200)));
    EXPECT_EQ(finishes, 1);

    tween.Play(false);
    Wait(1);
    EXPECT_THAT(tween.GetRect()->AnchoredPosition(), IsNear(Vec2(0)));
    tween.SetEnabled(false);
    tween.SetEnabled(true);
    Wait(1);
    EXPECT_THAT(tween.GetTransform().Position(), IsNear(Vec2(150, -200)));
    // Playing backwards counts as a finish too, so the three are forwards, backwards and the
    // forward run started by enabling.
    EXPECT_EQ(finishes, 3);
}

} // namespace
} // namespace spire
