/*
 * Tests the static helpers through which the interface code reaches texts, sounds, lists,
 * materials and downloads. They work on state that is shared by the whole program, such as the
 * chosen language and the default sound ids, so each test sets what it depends on. Tests that play
 * sounds or use the grey shader call `StartAudio` first, which waits for the bundles.
 */
#include "ui/facade/RenderAPI.h"
#include "assets/bundles/ABLoader.h"
#include "assets/download/BackUpdateManager.h"
#include "assets/shaders/ShaderManager.h"
#include "assets/sound/AudioManager.h"
#include "engine/io/Preferences.h"
#include "engine/render/Material.h"
#include "support/TablesTest.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"

namespace spire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A text with one placeholder, which makes it fit to test both the language and the argument.
constexpr int kStars = 1900010;
constexpr std::string_view kGray = "Custom/UI/Transparent Colored Gray Stencil";

class RenderAPITest : public TablesTest {
protected:
    // The shaders and the sounds both come out of bundles, so they are asked for only in the
    // loader's callback. They finish independently, which is why the wait checks the audio flag
    // and the shader.
    void StartAudio() {
        Scene::Create("GameMain");
        bool ready = false;
        ABLoader::Initialize([&] {
            ShaderManager::CacheShader();
            AudioManager::GetInstance().Init([&] { ready = true; });
        });
        ASSERT_TRUE(StepUntil([&] { return ready && ShaderManager::GetShaderAllowNull(kGray); }));
    }

    // The names of the sounds that are playing.
    static std::vector<std::string> Sounds() {
        // A playing source is known by the name of its object, so the result follows the order of
        // the children under "SoundManager".
        std::vector<std::string> playing;
        for (const auto& sound : Scene::Find("SoundManager")->Children()) {
            if (sound->GetComponent<AudioSource>()->IsPlaying())
                playing.push_back(sound->Name());
        }
        return playing;
    }
};

TEST_F(RenderAPITest, TextsComeInTheChosenLanguage) {
    // 7 is no known language and falls back to the English text. An id without a text gives the
    // number and a dot in every language.
    for (const auto& [language, text] :
         {std::pair(0, "5星"), {1, "5 stars"}, {2, "星5"}, {3, "별 5개"}, {7, "5 stars"}}) {
        RenderAPI::InitLanguage(language);
        EXPECT_EQ(RenderAPI::GetTextByLanId(kStars, 5), text) << language;
        EXPECT_EQ(RenderAPI::GetTextByLanId(1234), "1234.") << language;
    }
    // Without an argument the placeholder stays in the text as it is.
    EXPECT_EQ(RenderAPI::GetTextByLanId(kStars), "{0} stars");
    EXPECT_EQ(RenderAPI::GetTextByLanId(kStars, RenderAPI::ToLargeNum(12480)), "12.48K stars");

    SceneObject& shown = Build(Format(R"(<rect><ZUIText textId="{0}"/></rect>)", kStars));
    Step();
    EXPECT_EQ(RenderAPI::GetText(shown.GetComponent<Text>()), "{0} stars");
    RenderAPI::SetTextLan(shown.GetComponent<Text>(), kStars, 12);
    EXPECT_EQ(RenderAPI::GetText(shown.GetComponent<Text>()), "12 stars");

    // A null control is logged and otherwise ignored: writing does nothing, reading gives an empty
    // text, and each leaves the same message.
    RenderAPI::SetTextLan(static_cast<Text*>(nullptr), kStars, 1);
    EXPECT_EQ(RenderAPI::GetText(static_cast<Text*>(nullptr)), "");
    EXPECT_THAT(m_Log.Errors(), ElementsAre("SetText txt nil", "SetText txt nil"));
}

TEST_F(RenderAPITest, ControlsPlayTheDefaultSoundOfTheirKindBeforeTheirAction) {
    StartAudio();
    SceneObject& controls = Build(
        R"(<rect><rect name="button"><Image/><Button/></rect><rect name="toggle"><Image/><Toggle/></rect></rect>)");
    auto* button = RenderAPI::GetButton(controls, "button");
    auto* toggle = RenderAPI::GetComponent<Toggle>(controls, "toggle");
    std::vector<std::string> actions;
    button->onClick.Add([&] { actions.push_back("the old listener"); });
    // Binding an action replaces the listeners that the button had, so the one added directly
    // above never appears in `actions`.
    RenderAPI::AddButtonClick(button, [&] { actions.push_back("clicked"); });
    // The 4 is handed back to the action as its index, so that one action can serve several
    // toggles.
    RenderAPI::AddToggleChanged(
        toggle, [&](int index, bool on) { actions.push_back(Format("{0} {1}", index, on)); }, 4);
    RenderAPI::AddButtonClick(nullptr, [] {});

    // The defaults are set once the sound service is there, after the controls may have been bound.
    RenderAPI::m_GlobalSoundId_ButtonClick = 1;
    // Both ids are set after the binding, which works only because the sound is looked up when the
    // control is used and not when it is bound.
    RenderAPI::m_GlobalSoundId_ToggleChanged = 3;
    button->onClick();
    toggle->SetIsOn(!toggle->IsOn());
    Step(3);
    EXPECT_THAT(actions, ElementsAre("clicked", "4 True"));
    EXPECT_THAT(Sounds(), ElementsAre("click", "toggle"));
}

// A cell may be filled without an action for its touch: touching it then only clicks.
TEST_F(RenderAPITest, AButtonWithoutAnActionOnlyClicks) {
    StartAudio();
    SceneObject& controls = Build(R"(<rect><rect name="button"><Image/><Button/></rect></rect>)");
    auto* button = RenderAPI::GetButton(controls, "button");
    RenderAPI::m_GlobalSoundId_ButtonClick = 1;
    RenderAPI::AddButtonClick(button, Action());
    // The empty action must be checked before it is called, since calling an empty function would
    // throw.
    EXPECT_NO_THROW(button->onClick());
    Step(3);
    EXPECT_THAT(Sounds(), ElementsAre("click"));
}

TEST_F(RenderAPITest, ListsAreSortedAndArraysFilledInPlace) {
    std::vector<int> numbers{3, 1, 2};
    // Without a comparison the list keeps its order. With one, a negative result puts the first
    // argument before the second.
    RenderAPI::ListItemSort<int>(numbers, nullptr);
    EXPECT_THAT(numbers, ElementsAre(3, 1, 2));
    RenderAPI::ListItemSort<int>(numbers, [](int a, int b) { return a - b; });
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3));

    SceneObject& cells = Build(R"(<rect><UIArray template="first"/><rect name="first"/><rect name="second"/></rect>)");
    auto* array = cells.GetComponent<UIArray>();
    // The two cells that exist are used first and three copies make up the five.
    RenderAPI::UIArrayCopy(array, 5);
    EXPECT_EQ(cells.Children().size(), 5u);
    EXPECT_EQ(array->m_Items.size(), 5u);
    EXPECT_TRUE(cells.Children().back()->IsActive());
    // Shrinking to nothing empties `m_Items`, but the cells stay as hidden children.
    RenderAPI::UIArrayCopy(array, 0);
    EXPECT_THAT(array->m_Items, IsEmpty());
    EXPECT_FALSE(cells.Children().front()->IsActive());
}

TEST_F(RenderAPITest, AGreyedGraphicHasOneMaterialOfItsOwnUntilItIsColouredAgain) {
    StartAudio();
    auto* image = Build(R"(<rect><Image/></rect>)").GetComponent<Image>();
    RenderAPI::SetGray(image, true);
    const auto gray = image->GetMaterial();
    RenderAPI::SetGray(image, true);
    // Greying twice must keep the same material, or every repeated call would make another one.
    EXPECT_EQ(image->GetMaterial(), gray);
    EXPECT_EQ(gray->Name(), "UIGrayMaterial");
    EXPECT_EQ(gray->GetShader()->Name(), kGray);
    RenderAPI::SetGray(image, false);
    // A null material means that the graphic is drawn with its default again.
    EXPECT_EQ(image->GetMaterial(), nullptr);
}

TEST_F(RenderAPITest, StartingTheBackgroundDownloadIsRememberedAndStartsTheOneThereIs) {
    // No download component exists yet, so this call can only store the wish in the preferences.
    RenderAPI::StartBackDownload();
    EXPECT_EQ(Preferences::GetInt("start_back_download"), 1) << "the next launch would not start it";
    BackUpdateManager& download = Scene::Create("GameMain").AddComponent<BackUpdateManager>();
    // The stored wish alone does not start a component that is added later. The second call finds
    // it and starts it.
    EXPECT_FALSE(download.IsStarted());
    RenderAPI::StartBackDownload();
    EXPECT_TRUE(download.IsStarted());
}

} // namespace
} // namespace spire
