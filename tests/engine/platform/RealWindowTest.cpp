// The engine in a real window on an X display, worked by a mouse from outside the process.
#include "engine/render/Graphics.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "support/XServer.h"

namespace spire {
namespace {

class RealWindowTest : public UiTest {
protected:
    RealWindowTest() {
        m_Options.headless = false;
        m_Options.title = "SpirefoldWindowTest";
        m_Options.size = Int2(360, 640);
        Relaunch();
        // Canvas units are then screen units, as in the game.
        Screen::SetResolution({720, 1280});
    }
    // The window goes before its display does.
    ~RealWindowTest() override { m_Engine.reset(); }

    // Frames, in real time, until `done` or ten seconds.
    bool RunUntil(const std::function<bool()>& done) {
        return StepUntil([&] {
            m_Engine->PollEvents();
            return done();
        });
    }

    // The share of the pixels around the middle of `object`, half its size across, that are nearly white.
    static float BrightShare(const Bitmap& picture, const SceneObject& object) {
        const Rect rect = object.GetRect()->LocalRect();
        const Vec2 middle = object.GetRect()->ToWorld({rect.Center(), 0});
        const Vec2 scale = Vec2(picture.size) / Screen::Size();
        const Vec2 centre = (middle + Screen::Size() / 2.f) * scale;
        const Vec2 half = Vec2(rect.Size()) * scale / 4.f;
        int bright = 0, all = 0;
        for (int y = static_cast<int>(centre.y - half.y); y < static_cast<int>(centre.y + half.y); ++y) {
            for (int x = static_cast<int>(centre.x - half.x); x < static_cast<int>(centre.x + half.x); ++x) {
                // Red is the lowest byte.
                const uint32_t pixel = picture.At(x, picture.size.y - 1 - y);
                bright += (pixel & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 200 && (pixel >> 16 & 0xFF) > 200;
                ++all;
            }
        }
        return all ? static_cast<float>(bright) / static_cast<float>(all) : 0;
    }

    XServer m_Display;
};

TEST_F(RealWindowTest, AClickFromXdotoolPressesAButtonAndTextIsDrawnInFourLanguages) {
    constexpr std::array kTexts{"Start", "开始游戏", "ゲームスタート", "게임 시작"};
    std::string labels;
    for (size_t i = 0; i < kTexts.size(); ++i)
        labels += Format(
            R"(<rect name="label{0}" pos="0 {1}" size="600 100"><Text text="{2}" fontSize="64" align="center"/></rect>)",
            i, 420 - 120 * static_cast<int>(i), kTexts[i]);
    Show(labels + R"(<rect name="start" pos="0 -360" size="400 160"><Image color="#4FD66B"/><Button/></rect>)");
    int clicks = 0;
    Get<Button>("start").onClick.Add([&] { ++clicks; });

    for (size_t i = 0; i < kTexts.size(); ++i) {
        const SceneObject& label = Named(Format("label{0}", i));
        EXPECT_FALSE(label.GetComponent<Text>()->Layout().MissingGlyph()) << kTexts[i];
        EXPECT_GT(BrightShare(Graphics::Capture(), label), 0.02f) << kTexts[i] << " is not drawn";
    }

    // Window pixels, from the window's top left.
    const Vec2 target = PixelOf(MiddleOf(Named("start")));
    const pid_t hand =
        XServer::Xdotool(Format("search --sync --name {0} mousemove --window %1 {1} {2} click 1", m_Options.title,
                                static_cast<int>(target.x), static_cast<int>(target.y)));
    EXPECT_TRUE(RunUntil([&] { return clicks > 0; })) << "the click never arrived";
    EXPECT_EQ(XServer::Wait(hand, 10), 0);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace spire
