/*
 * Draws small scenes, captures the picture and judges it by single pixels and by the number of
 * pixels of one colour. The canvas is viewed at one pixel per unit, so expected areas follow from
 * the sizes in the XML. A capture has to come before any look at the picture, which is kept until
 * the next one.
 */
#include "engine/core/Strings.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/drawing/UiShaders.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <numeric>

namespace spire {
namespace {

// Red is the lowest byte and alpha the highest, so "& 255" reads red and ">> 8 & 255" reads green.
constexpr uint32_t kDark = 0xFF000000, kLight = 0xFFFFFFFF, kRed = 0xFF0000FF, kBlue = 0xFFFF0000;

class CanvasDrawingTest : public UiTest {
protected:
    void Capture() { m_Picture = Graphics::Capture(); }
    // Takes canvas units from the centre with y upwards, unlike the pixel indices of the bitmap.
    uint32_t At(float x, float y) const { return m_Picture.At(PixelOf({x, y}).x, PixelOf({x, y}).y); }
    int Count(uint32_t color) const { return std::ranges::count(m_Picture.pixels, color); }

    Bitmap m_Picture;
};

TEST_F(CanvasDrawingTest, FillsMasksAndGroupsCoverWhatTheyShould) {
    // Each is a white square of 100 units; the two points lie inside and outside what shows of it.
    const std::tuple<const char*, Vec2, Vec2, int> cases[] = {
        {R"(<Image fill="left" fillAmount="0.3"/>)", {-30, 0}, {-10, 0}, 3000},
        {R"(<Image fill="top" fillAmount="0.3"/>)", {0, 30}, {0, 10}, 3000},
        {R"(<Image fill="radial" fillAmount="0.375"/>)", {40, -30}, {30, -40}, 3750},
        {R"(<Mask/><rect pos="50 50"><Image/></rect>)", {40, 40}, {60, 40}, 2500},
        {R"(<Mask/><rect size="110" rot="0 0 45"><Image/></rect>)", {45, 0}, {55, 0}, 9013},
        {R"(<Mask/><rect pos="100 0"><Canvas order="1"/><Image/></rect>)", {100, 0}, {0, 0}, 10000},
        {R"(<Image/><rect pos="100 0"><TransparencyGroup alpha="0"/><rect><Image/></rect></rect>)",
         {0, 0},
         {99, 0},
         10000},
    };
    for (const auto& [xml, inside, outside, area] : cases) {
        // The white of the case before would otherwise be counted too.
        Scene::DestroyImmediate(m_Root);
        Show(Format("<rect>{0}</rect>", xml));
        Capture();
        EXPECT_EQ(At(inside.x, inside.y), kLight) << xml;
        EXPECT_EQ(At(outside.x, outside.y), kDark) << xml;
        EXPECT_NEAR(Count(kLight), area, 60) << xml;
    }
}

TEST_F(CanvasDrawingTest, SlicingKeepsBordersAndSpritesStandUpright) {
    Bitmap bitmap({30, 30}, kLight);
    // Pixels are stored from the top row down, so this paints the top third red.
    std::fill_n(bitmap.pixels.begin(), 30 * 10, kRed);
    const auto sprite = std::make_shared<Sprite>();
    sprite->m_Texture = std::make_shared<Texture>(bitmap);
    sprite->m_Size = Vec2(30);
    sprite->m_Border = Vec4(12);
    Show(R"(<rect name="image" size="300"><Image/></rect>)");
    Get<Image>("image").SetOverrideSprite(sprite);
    Capture();
    EXPECT_EQ(At(0, 145), kRed);
    // The 10 red rows lie within the border of 12 and keep their height. Plain stretching from 30
    // to 300 would make them 100 high.
    EXPECT_EQ(Count(kRed), 300 * 10);
}

TEST_F(CanvasDrawingTest, MaterialsGrayAGraphicAndCutAHole) {
    Show(
        R"(<rect name="gray" size="600"><Image color="red"/></rect><rect name="mask" size="600"><Image color="blue"/></rect>)");
    const auto hole = std::make_shared<Material>(Shader::Find(UiShaders::kHole));
    hole->SetVector("_Center", {100, 50, 0, 0});
    hole->SetFloat("_Radius", 40);
    Get<Image>("mask").SetMaterial(hole);
    Get<Image>("gray").SetMaterial(std::make_shared<Material>(Shader::Find(UiShaders::kGray)));
    Capture();
    // This point is 70 from the centre of the hole and thus still covered; the next one is 30 away
    // and shows the gray image beneath. Equal red and green there mean that the colour is gone.
    EXPECT_EQ(At(100, -20), kBlue);
    EXPECT_NEAR(At(100, 80) & 255, 70, 10);
    EXPECT_NEAR(At(100, 80) >> 8 & 255, 70, 10);
}

TEST_F(CanvasDrawingTest, WorldCanvasesShareDrawCallsYetKeepTheirOrder) {
    Build(R"(<node pos="0 0 -100"><Camera orthographicSize="640" background="#000"/></node>)");
    const auto addLabel = [](Vec3 at) {
        Build(Format(R"(<rect pos="{0} {1}" z="{2}" size="60"><Canvas/><Image color="blue"/>
                        <rect size="60"><Text text="88" color="red" fontSize="40" outline="0.1"/></rect></rect>)",
                     at.x, at.y, at.z));
    };
    for (int i = 0; i < 60; ++i)
        addLabel(Vec3(i % 6 * 100 - 250, i / 6 * 100 - 450, i));
    Capture();
    const int red = Count(kRed);
    EXPECT_GT(red, 60 * 300);
    EXPECT_EQ(Graphics::DrawCalls(), 2);

    // Covers the first label but is itself covered by the white square at -2, while the label at
    // 99 stays behind the second one. One label's red is lost in all, and the count is exact
    // because every label has the same text.
    addLabel({-250, -450, -1});
    addLabel({-150, -450, 99});
    Build(R"(<rect pos="-250 -450" z="-2" size="60"><Canvas/><Image/></rect>)");
    Capture();
    EXPECT_EQ(Count(kRed), red / 60 * 59);
}

TEST_F(CanvasDrawingTest, AWorldCanvasShowsWhereACameraInFrontOfItSeesIt) {
    const Camera& camera =
        *Build(R"(<node pos="0 20 -14" rot="55 0 0"><Camera fieldOfView="24" background="#000"/></node>)")
             .GetComponent<Camera>();
    const auto addBar = [&](Vec3 at) {
        Build(R"(<rect rot="55 0 0" scale="0.01" size="100 20"><Canvas/><Image/></rect>)")
            .GetTransform()
            .SetPosition(at);
    };
    // Lies behind the camera. Dividing by a negative w would mirror it back into the picture, so
    // it has to be dropped before that.
    addBar(camera.GetTransform().ToWorld({0, 0, -10}));
    Capture();
    EXPECT_EQ(Count(kLight), 0);

    addBar({1, 0, 2});
    Capture();
    const Vec2 point = Vec2(camera.WorldToScreenPoint({1, 0, 2})) - Screen::Size() / 2.f;
    EXPECT_EQ(At(point.x, point.y), kLight);
    Tap(point);
    // The bar is drawn at this spot, but a world canvas like this one does not count as UI under
    // the pointer.
    EXPECT_FALSE(EventSystem::GetInstance().IsPointerOverUI());
}

TEST_F(CanvasDrawingTest, TextStaysWholeWhenTheAtlasRunsOutOfRoom) {
    Show(R"(<rect name="text" anchor="stretch"><Text fontSize="30"/></rect>)");
    const auto showPage = [&](char32_t first) {
        std::u32string page(300, 0);
        std::iota(page.begin(), page.end(), first);
        Get<Text>("text").SetText(EncodeUtf8(page));
        Capture();
        return Count(kLight);
    };
    const int ink = showPage(U'\u4E00');
    // Pages of 300 characters that do not overlap, 1200 in all, to overfill the atlas. Ink differs
    // from page to page, hence the loose bound; the first page must come back almost exactly.
    for (const char32_t first : {U'\u5200', U'\u5600', U'\u5A00'})
        EXPECT_GT(showPage(first), ink * 0.7);
    EXPECT_NEAR(showPage(U'\u4E00'), ink, ink / 100.0);
}

TEST_F(CanvasDrawingTest, APressedButtonSinksAndAPopupPopsEachTimeItComesBack) {
    Show(R"(<rect name="window"><Canvas/><Entrance scale="0.5"/><Image color="red"/><Button/></rect>)");
    for (int opening = 0; opening < 2; ++opening) {
        Capture();
        EXPECT_LT(Count(kRed), 7000);
        Wait(1);
        Capture();
        EXPECT_EQ(Count(kRed), 10000);
        // Parks the window far off screen for a step. Bringing it back must replay the entrance,
        // so the second round again starts small.
        Named("window").GetTransform().SetPosition(Vec3(10000));
        Step();
        Named("window").GetTransform().SetPosition(Vec3(0));
    }
    Wait(1);
    Pointer(Kind::PointerDown, {0, 49});
    Capture();
    // The pressed button shrinks away from its edge, but the area that takes the pointer stays
    // whole. Otherwise a press near the edge would lose its own button.
    EXPECT_EQ(At(0, 47), kDark);
    EXPECT_TRUE(Get<Graphic>("window").IsHitBy({{0, 49, -1}, kForward}));
}

} // namespace
} // namespace spire
