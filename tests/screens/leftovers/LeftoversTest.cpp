// With SPIREFOLD_PICTURES set to a folder, these tests also leave pictures of the GM window there.
#include "assets/bundles/ABLoader.h"
#include "config/Language.h"
#include "config/store/DataManager.h"
#include "engine/io/Bitmap.h"
#include "engine/ui/UiTest.h"
#include "screens/leftovers/OnlineViews.h"
#include "screens/leftovers/gm_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

using testing::ElementsAre;

// The window manager on its layers, with the baked windows and tables.
class WindowTest : public UiTest {
protected:
    WindowTest() {
        DataManager::Init().OrThrow();

        Scene::KeepAcrossScenes(Scene::Create("GameMain"));
        bool ready = false;
        ABLoader::Initialize([&] { ready = true; });
        // Initialization reports back through a callback, so frames are run until it has set the
        // flag. The flag is a local captured by reference and has to outlive the callback.
        EXPECT_TRUE(StepUntil([&] { return ready; }));

        // One stretched canvas for each name in the WindowLayer enum, so a layer added there gets
        // its canvas here without a change.
        std::string layers;
        for (const std::string_view layer : EnumNames(WindowLayer()))
            layers += Format(R"(<rect name="{0}" anchor="stretch"><Canvas/></rect>)", layer);
        // The numbers belong together: the orthographic size of 640 is half the canvas height of
        // 1280, and the least aspect of 0.5625 is 720 / 1280. Change them together, or the camera
        // no longer frames the canvas.
        m_Root = &Build(Format(R"(<node name="GlobalUI" layer="UI">
            <node name="UICamera" pos="0 0 -10000">
              <Camera orthographicSize="640" minAspect="0.5625" near="1" far="25000" cullingMask="4128"/>
            </node>
            <rect name="GlobalCanvas" size="720 1280"><Canvas camera="UICamera"/><Raycaster/>{0}</rect></node>)",
                               layers));
        // Comes last, when the layer canvases are in the scene.
        UIManager::Init();
    }

    // Returns only once the window reports itself shown and another half second has passed, so
    // texts and positions are read from a settled window.
    template <class Window>
    std::shared_ptr<Window> Open() {
        auto window = UIManager::OpenWindowEX<Window>();
        EXPECT_TRUE(StepUntil([&] { return window->IsShown(); }));
        Wait(0.5);
        return window;
    }

    void ExpectTextsFit() const {
        // Goes over the texts below the root, whichever window they belong to, and prints the
        // offending text when one overflows or lacks a glyph.
        for (Text* text : m_Root->GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->Layout().Overflows()) << text->GetText();
            EXPECT_FALSE(text->Layout().MissingGlyph()) << text->GetText();
        }
    }

    static void Shoot(std::string_view name) {
        // Does nothing unless the variable is set. Once it is set, a picture that cannot be
        // written fails the test through OrThrow.
        if (const char* folder = std::getenv("SPIREFOLD_PICTURES"))
            Files::Replace(Format("{0}/{1}.png", folder, name), Graphics::Capture().ToPng()).OrThrow();
    }
};

class GmWindowTest : public WindowTest {
protected:
    // As a player would, so that no click falls within a button's cool-down.
    void TapOn(std::string_view name) {
        Tap(MiddleOf(Named(name)));
        Wait(0.5);
    }
    bool Shown(std::string_view name) const { return Named(name).IsActiveInScene(); }
};

TEST_F(GmWindowTest, ItsHideButtonFoldsTheCommandLineAwayAndBack) {
    // Relies on the language constants being consecutive integers from kChinese to kKorean.
    for (int language = Language::kChinese; language <= Language::kKorean; ++language) {
        // The language is set before the window opens, so that the window takes its texts in that
        // language.
        RenderAPI::InitLanguage(language);
        const auto window = Open<gm_wnd>();
        EXPECT_EQ(Get<InputField>("txtcmd").GetText(), "open XXX");
        ExpectTextsFit();
        Shoot(Format("gm_wnd-{0}", language));

        // The first click has to hide the command line and the second to bring it back, hence
        // false before true.
        for (const bool shown : {false, true}) {
            TapOn("btnhide");
            EXPECT_EQ(Shown("txtcmd"), shown);
            EXPECT_EQ(Shown("btnexecute"), shown);
            // The button itself stays visible when folded, since it is the only way shown here to
            // unfold the window.
            EXPECT_TRUE(Shown("btnhide"));
            // The unfolded window already has its picture from before the clicks.
            if (!shown)
                Shoot(Format("gm_wnd-folded-{0}", language));
        }
        window->SetWindowCacheTime(0); // so that the next language gets a new one
        UIManager::CloseWindow(window);
    }
    EXPECT_THAT(m_Log.Errors(), ElementsAre());
}

TEST_F(GmWindowTest, RunsNoCommandWhateverItIs) {
    Open<gm_wnd>();
    // An empty line, a blank one and two that read like real commands: all must end the same way.
    for (const char* command : {"", "   ", "open shop_wnd", "AddItem 9002 500"}) {
        Get<InputField>("txtcmd").SetText(command);
        TapOn("btnexecute");
        EXPECT_EQ(Get<InputField>("txtcmd").GetText(), command);
        // The one open window is the command window itself, so "open shop_wnd" has opened nothing.
        EXPECT_EQ(UIManager::GetOpenedList().size(), 1u) << command;
        EXPECT_TRUE(Shown("txtcmd") && Shown("btnexecute"));
    }
    EXPECT_THAT(m_Log.Errors(), ElementsAre());
}

class OnlineViewsTest : public EngineTest {};

TEST_F(OnlineViewsTest, BindTheirControlsAndThoseOfTheirParts) {
    // Both nested parts hold children named txt and button, so a binding that looked beyond its
    // own part would pick up the wrong control.
    SceneObject& root = Build(R"(<rect name="lobby"><ComponentBridge view="v_lobby_main_wnd"/>
        <rect name="name"><ZUIText/></rect>
        <rect name="fill"><ZUIImage/></rect>
        <rect name="zuitext_2"><ZUIText/></rect>
        <rect name="vip_level"><ZUIText/></rect>
        <rect name="bottom_layout"><UITransform/>
          <rect name="bottom_menu"><ComponentBridge view="v_lobby_main_wnd::v_bottom_menu"/>
            <rect name="txt"><ZUIText/></rect>
            <rect name="button"><Image/><ZUIButton/></rect>
          </rect>
        </rect>
        <rect name="exp"><ZUIProgress/></rect>
        <rect name="auto_fight"><ComponentBridge view="v_lobby_main_wnd::v_auto_fight"/>
          <rect name="txt"><ZUIText/></rect>
          <rect name="button"><Image/><ZUIButton/></rect>
        </rect>
        <rect name="battle_mode"><Image/><ZUIButton/></rect></rect>)");
    // Finds the expected object by its path in the scene, independently of the bridge that is
    // being tested.
    const auto on = [&](std::string_view path) { return Scene::Find(Format("lobby/{0}", path)); };

    const auto lobby = BindView<v_lobby_main_wnd>(root);
    EXPECT_EQ(lobby.m_Bridge.Get(), root.GetComponent<ComponentBridge>());
    EXPECT_EQ(lobby.m_name.Get(), on("name")->GetComponent<ZUIText>());
    EXPECT_EQ(lobby.m_zuitext_2.Get(), on("zuitext_2")->GetComponent<ZUIText>());
    EXPECT_EQ(lobby.m_bottom_layout.Get(), on("bottom_layout")->GetComponent<UITransform>());
    EXPECT_EQ(lobby.m_exp.Get(), on("exp")->GetComponent<ZUIProgress>());
    EXPECT_EQ(lobby.m_battle_mode.Get(), on("battle_mode")->GetComponent<ZUIButton>());

    // A part is bound in a second step, from the bridge that the lobby's view holds for it.
    const auto menu = BindView<v_lobby_main_wnd::v_bottom_menu>(lobby.m_bottom_menu);
    const auto fight = BindView<v_lobby_main_wnd::v_auto_fight>(lobby.m_auto_fight);
    EXPECT_EQ(menu.m_txt.Get(), on("bottom_layout/bottom_menu/txt")->GetComponent<ZUIText>());
    EXPECT_EQ(fight.m_txt.Get(), on("auto_fight/txt")->GetComponent<ZUIText>());
    EXPECT_EQ(fight.m_button.Get(), on("auto_fight/button")->GetComponent<ZUIButton>());

    // Field k takes control k when it is of the field's class: the name's text fits, the fill image is no button.
    const auto other = BindView<v_connect_network_wnd>(root);
    EXPECT_EQ(other.m_txtinfo.Get(), lobby.m_name.Get());
    // A control of the wrong class leaves the field null, and the check below shows that this logs
    // no error.
    EXPECT_EQ(other.m_btnlogin.Get(), nullptr);
    EXPECT_THAT(m_Log.Errors(), ElementsAre());
}

} // namespace
} // namespace spire
