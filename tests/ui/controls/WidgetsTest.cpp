/*
 * Builds small pieces of interface from markup, drives them with taps, drags or direct calls, and
 * compares the state of the controls afterwards. Objects are found by the names given in the
 * markup. Tests that need pictures or shaders from the bundles call `StartLoader` first, since
 * loading takes several frames; the others run on the markup alone.
 */
#include "assets/bundles/ABLoader.h"
#include "assets/shaders/ShaderManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiTest.h"
#include "ui/behaviours/StartAnimation.h"
#include "ui/behaviours/UIRotateModel.h"
#include "ui/behaviours/UIShowGameObject.h"
#include "ui/controls/LinkImageText.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/UIDraggable.h"
#include "ui/controls/ZUIControls.h"
#include "ui/controls/ZUIProgress.h"
#include "ui/controls/ZUITable.h"

namespace spire {
namespace {

using testing::ElementsAre;

class WidgetsTest : public UiTest {
protected:
    // Returns once the loader has reported that it is ready. A failed assertion leaves only this
    // method, and the calling test goes on.
    void StartLoader() {
        Scene::Create("GameMain");
        bool ready = false;
        ABLoader::Initialize([&] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }));
    }
};

TEST_F(WidgetsTest, AButtonDropsAClickThatComesTooSoon) {
    Show(R"(<rect name="button"><Image/><ZUIButton/></rect>)");
    int clicks = 0;
    Get<ZUIButton>("button").onClick.Add([&] { ++clicks; });
    Wait(1);
    Tap({});
    // This tap follows the first at once and is dropped. After a tenth of a second more, a tap
    // counts again.
    Tap({});
    EXPECT_EQ(clicks, 1);
    Wait(0.1);
    Tap({});
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ABarSizesItsFillAlongOneAxis) {
    Show(R"(<rect name="bar" size="200 80"><Image/><ZUIProgress fill="fill" background="."/>
              <rect name="fill" size="10"><Image/></rect></rect>)");
    auto& bar = Get<ZUIProgress>("bar");
    // The share is held between 0 and 1: 1.5 fills the whole width of 200, and -0.2 gives 0. Only
    // the axis of the direction changes, so the last row gets a height of 40, half of 80, and
    // keeps the width of 0 from the row before.
    for (const auto& [direction, percent, size] : {std::tuple(Direction::LeftToRight, 1.5f, Vec2(200, 10)),
                                                   {Direction::RightToLeft, -0.2f, Vec2(0, 10)},
                                                   {Direction::TopToBottom, 0.5f, Vec2(0, 40)}}) {
        bar.m_Direction = direction;
        bar.m_Percent = percent;
        Step();
        EXPECT_THAT(Named("fill").GetRect()->Size(), IsNear(size));
    }
}

TEST_F(WidgetsTest, ATappedTabTakesTheSelectionAndIsReported) {
    Show(R"(<rect name="table"><ZUITable titles="a, b" selected="a"/>
        <rect name="a" pos="-100 0"><Image/><Button/><ZUITableTitle button="." checked="a_on" table="table"/>
          <rect name="a_on"/></rect>
        <rect name="b" pos="100 0"><Image/><Button/><ZUITableTitle button="." checked="b_on" table="table"/>
          <rect name="b_on" active="false"/></rect></rect>)");
    std::vector<int> reported;
    Get<ZUITable>("table").OnClickedTitleCall = [&](ZUITableTitle* title) { reported.push_back(title->m_Index); };
    Tap({100, 0});
    // The two tabs have the indices 0 and 1. Index 2 names none, so it neither reports nor moves
    // the selection.
    Get<ZUITable>("table").SetClickedTitle(2);
    EXPECT_THAT(reported, ElementsAre(1));
    EXPECT_FALSE(Named("a_on").IsActive());
    EXPECT_TRUE(Named("b_on").IsActive());
}

TEST_F(WidgetsTest, AnArraySkipsTypesWithoutATemplate) {
    Show(R"(<rect name="array"><UIArray2 templates="a, b" layout="."/><rect name="a"/><rect name="b"/></rect>)");
    // Each number picks a template by its position. 0 and 1 make an item each, while 7 is logged
    // and skipped without stopping the rest.
    Get<UIArray2>("array").FillArray({0, 7, 1});
    EXPECT_EQ(Get<UIArray2>("array").m_Items.size(), 2u);
    EXPECT_THAT(m_Log.Errors(), ElementsAre("ui array type error:7"));
}

TEST_F(WidgetsTest, ADraggedControlStaysInItsContainer) {
    Show(
        R"(<rect name="area" size="100 400"/><rect name="knob" size="100"><Image/><UIDraggable container="area"/></rect>)");
    Drag({0, 0}, {200, 400}, 0.1);
    // The area and the knob are both 100 wide, so there is no room sideways. Upwards the centre
    // stops at 150: the area's edge at 200 less half the knob.
    EXPECT_THAT(MiddleOf(Named("knob")), IsNear(Vec2(0, 150)));
}

TEST_F(WidgetsTest, LinksAreHitOnEveryLineThatTheyCover) {
    Show(R"(<rect name="text" size="300 200"><LinkImageText fontSize="30"/></rect>)");
    auto& text = Get<LinkImageText>("text");
    text.SetText("<a href=one>first</a> between <a href=two>a link long enough to wrap</a>");
    std::vector<std::string> clicked;
    text.onHrefClick.Add([&](const std::string& target) { clicked.push_back(target); });

    // A link has one box for each line it covers. The second has to wrap, or the tap on its last
    // box would not test a later line.
    const auto first = text.BoxesOf(text.Links().at(0)), second = text.BoxesOf(text.Links().at(1));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_GE(second.size(), 2u);
    Tap(second.back().Center());
    // Thirty units past the end of the first link lies plain text, so this tap adds nothing to the
    // list.
    Tap({first[0].max.x + 30, first[0].Center().y});
    Tap(first[0].Center());
    EXPECT_THAT(clicked, ElementsAre("two", "one"));
}

TEST_F(WidgetsTest, PicturesInATextAreLoadedPlacedAndReused) {
    StartLoader();
    Show(R"(<rect name="text" size="400 100"><LinkImageText/></rect>)");
    auto& text = Get<LinkImageText>("text");
    const std::string coin = "<quad ab=texture_set/theme.jpg name=coin size=40 width=1 />";
    text.SetText(coin + " and " + coin);
    const auto images = text.GetObject().GetComponentsInChildren<Image>();
    ASSERT_EQ(images.size(), 2u);
    // The sprite arrives some frames after the text is set, so the test waits for the second
    // picture before it compares places.
    ASSERT_TRUE(StepUntil([&] { return images[1]->GetSprite() && images[1]->GetSprite()->Name() == "coin"; }));
    EXPECT_THAT(MiddleOf(images[1]->GetObject()), IsNear(text.Layout().Placeholders().at(1).Center()));

    text.SetText(coin);
    // With one picture left, the second image object is disabled and kept for a later text, not
    // destroyed.
    EXPECT_EQ(text.GetObject().Children().size(), 2u);
    EXPECT_FALSE(images[1]->IsEnabled());
}

TEST_F(WidgetsTest, AModelShownUnderAMaskIsClippedUntilTheMaskGoes) {
    StartLoader();
    ShaderManager::CacheShader();
    // The masked shader has to be loaded before the model is shown, because showing it switches
    // the material over to that shader.
    ASSERT_TRUE(StepUntil([] { return ShaderManager::GetShaderAllowNull("Lit_MaskEx") != nullptr; }));
    Show(R"(<rect name="mask" size="200 100" pos="50 0"><MaskEx/></rect>)");
    SceneObject& model = Build(R"(<node active="false"><MeshRenderer/></node>)");
    auto& renderer = *model.GetComponent<MeshRenderer>();

    UIShowGameObject{.Parent = &Named("mask").GetTransform(), .MaskEx = &Get<MaskEx>("mask")}.OnShow(&model);
    EXPECT_EQ(model.Layer(), Layers::kUI);
    EXPECT_EQ(renderer.GetMaterial()->GetShader()->Name(), "Lit_MaskEx");
    // The right edge of the mask: its centre at 50 plus half of its width of 200.
    EXPECT_FLOAT_EQ(renderer.GetMaterial()->GetFloat("_MaxX"), 150);

    // Only the mask component is destroyed, not its object. The renderer has to be back on its
    // usual shader after the next frame.
    Scene::Destroy(&Get<MaskEx>("mask"));
    Step();
    EXPECT_EQ(renderer.GetMaterial()->GetShader()->Name(), "Lit");
}

TEST_F(WidgetsTest, AFrameAnimationEndsOrWrapsBeforeItsFirstFrame) {
    Show(
        R"(<rect name="once"><StartAnimation autoHide="true"/></rect><rect name="loop"><StartAnimation loop="true"/></rect>)");
    std::vector<std::string> finished;
    for (const char* name : {"once", "loop"}) {
        auto& animation = Get<StartAnimation>(name);
        animation.SpriteFrames.resize(3);
        // `name` is copied because the callback runs after the loop variable is gone. The list
        // outlives the animations' run and is captured by reference.
        animation.OnFinish = [&, name] { finished.push_back(name); };
        animation.PlayReverse();
    }
    Wait(1);
    // Played backwards, the single run ends before its first frame, reports it and hides its
    // object. The looping one wraps round to the last frame and never reports an end.
    EXPECT_THAT(finished, ElementsAre("once"));
    EXPECT_FALSE(Named("once").IsActive());
    EXPECT_TRUE(Get<StartAnimation>("loop").IsPlaying);
}

TEST_F(WidgetsTest, DraggingTheMouseTurnsAModel) {
    Show(R"(<node name="model"><UIRotateModel model="."/></node>)");
    Pointer(Kind::PointerMove, {});
    Drag({0, 0}, {-20, 0});
    Pointer(Kind::PointerMove, {100, 0});
    // Twenty units to the left turn the model by 40 degrees, two for each unit. The pointer's move
    // to 100 after the drag must add nothing.
    EXPECT_NEAR(Named("model").GetTransform().EulerAngles().y, 40, 0.1);
}

} // namespace

} // namespace spire
