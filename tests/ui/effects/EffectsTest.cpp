/*
 * Runs the visual effects on small scenes and checks what they show and when they report: textures
 * by health, text by time left, callbacks by distance or landing. Most tests feed an effect one
 * value after another and step a frame between them. The coins and the trail run on elapsed time,
 * so their expected numbers follow from the waits.
 */
#include "engine/ui/UiTest.h"
#include "ui/effects/AfterImageEffects.h"
#include "ui/effects/Billboard.h"
#include "ui/effects/BloodCtrl.h"
#include "ui/effects/FlyCoinCtrl.h"
#include "ui/effects/SkillCDCtrl.h"

namespace spire {
namespace {

using testing::ElementsAre;
using EffectsTest = UiTest;

TEST_F(EffectsTest, AHealthBarTurnsRedBelowItsThreshold) {
    Show(
        R"(<rect name="bar"><Slider fill="fill" value="1"/><rect name="fill"><BloodCtrl slider="bar"/></rect></rect>)");
    auto& fill = Get<BloodCtrl>("fill");
    // Both textures are empty; the test tells them apart by pointer, not by their pixels.
    fill.RedTexture = std::make_shared<Texture>(Bitmap());
    fill.GreenTextre = std::make_shared<Texture>(Bitmap());
    // The threshold itself still counts as green: 0.2 is green, 0.19 is red, and an empty bar has
    // no texture at all.
    for (const auto& [health, texture] :
         {std::pair(0.2f, fill.GreenTextre), {0.19f, fill.RedTexture}, {0.f, nullptr}}) {
        Get<Slider>("bar").SetValue(health);
        EXPECT_EQ(fill.GetTexture(), texture) << health;
    }
}

TEST_F(EffectsTest, ACooldownShowsWholeSecondsAndReportsItsEndOnce) {
    Show(R"(<rect name="skill"><Text/><SkillCDCtrl text="." slot="3"/></rect>)");
    auto& cooldown = Get<SkillCDCtrl>("skill");
    int left = 0;
    std::vector<int> finished;
    cooldown.OnUpdateCDCall = [&] { return left; };
    cooldown.OnCDFinishCall = [&](int slot) { finished.push_back(slot); };
    cooldown.StartPlay();
    // The remaining milliseconds are cut down to whole seconds, so 1999 shows 1 and 999 shows 0.
    // The text goes empty only at 0.
    for (const auto& [milliseconds, shown] : {std::pair(2000, "2"), {1999, "1"}, {999, "0"}, {0, ""}}) {
        left = milliseconds;
        Step();
        EXPECT_EQ(Get<Text>("skill").GetText(), shown);
    }
    EXPECT_TRUE(finished.empty());
    // The end is not yet reported in the frame that clears the text. Several more frames show both
    // that it comes and that it comes once.
    Step(3);
    EXPECT_THAT(finished, ElementsAre(3));
}

TEST_F(EffectsTest, ABillboardFacesItsCameraAndReportsCrossingTheEdge) {
    Show(R"(<node name="sign" rot="0 90 0"><Billboard camera="camera" far="500"/></node>)");
    std::vector<bool> reports;
    Get<Billboard>("sign").SetVisiableChangedCall([&](bool visible) { reports.push_back(visible); });
    for (const float x : {0.f, 100.f, 900.f, 1000.f, 0.f}) {
        Named("sign").GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    // The sign counts as visible from the start, so 0 and 100 report nothing. 900 reports the
    // loss, 1000 repeats nothing, and the return to 0 reports it visible again.
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_NEAR(Named("sign").GetTransform().Forward().z, 1, 1e-4);
}

TEST_F(EffectsTest, CoinsPayWhenTheyHaveLandedAndAreUsedAgain) {
    Show(R"(<rect name="purse"><FlyCoinCtrl template="coin" speed="100" delayFly="0.5" delayDisappear="0.5"/>
              <rect name="coin" active="false"/></rect>)");
    std::vector<float> paid;
    const auto fly = [&](float x) {
        const Camera& camera = Get<Camera>("camera");
        Get<FlyCoinCtrl>("purse").Play(*Named("purse").GetRect(), {x, 0, 0}, camera, camera, {},
                                       [&, x] { paid.push_back(x); });
    };
    fly(200);
    fly(100);
    Wait(1.5);
    // Child 0 is the template and child 1 the coin from 200. After 0.5 seconds of delay it has
    // flown for one second at speed 100, which leaves it near 100.
    EXPECT_NEAR(Named("purse").Children().at(1)->GetRect()->AnchoredPosition().x, 100, 5);
    EXPECT_TRUE(paid.empty());
    Wait(1.7);
    // The nearer coin lands at 1.5 seconds and pays at 2, the farther lands at 2.5 and pays at 3.
    // Payment therefore follows landing, not the order of the calls.
    EXPECT_THAT(paid, ElementsAre(100, 200));

    fly(50);
    fly(60);
    // The template and two coins: the new flights took the landed coins and made no others.
    EXPECT_EQ(Named("purse").Children().size(), 3u);
}

TEST_F(EffectsTest, ATrailKeepsOnlyTheImagesThatAreYoungEnough) {
    auto& trail =
        *Build(R"(<node><MeshRenderer/><AfterImageEffects on="true"/></node>)").GetComponent<AfterImageEffects>();
    Wait(3);
    EXPECT_NEAR(static_cast<double>(trail.AfterImages().size()), 5, 1);
    EXPECT_EQ(trail.AfterImages().front().material->State().blend, BlendMode::Alpha);
    // The list runs from oldest to newest, and the older an image is, the fainter it is.
    EXPECT_LT(trail.AfterImages().front().alpha, trail.AfterImages().back().alpha);
}

} // namespace

} // namespace spire
