// With SPIREFOLD_PICTURES set to a folder, these tests also leave pictures of the sheet there.
#include "bake/source/Expander.h"
#include "engine/io/Bundle.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/scroll/ListView.h"

namespace spire {
namespace {

class ThemeTest : public UiTest {
protected:
    // Reads the file again on each call and assigns it over the element kept for that path.
    // References into a std::map survive later insertions, so the expander can hold one source
    // while it asks for the next.
    const Element& Source(const std::string& path) {
        return m_Sources[path] = *Element::Parse(*Files::Read(SourcePath(path)), path);
    }

    // Shows a page of the sheet on top of those shown before.
    void ShowPage(std::string_view name, int language) {
        // The index is the sheet's language number, 0 to 3; the first two share the Chinese face.
        constexpr CjkFace kFaces[] = {CjkFace::Chinese, CjkFace::Chinese, CjkFace::Japanese, CjkFace::Korean};
        Fonts::GetInstance().SetCjkFace(kFaces[language]);
        // A copy, so that the language is added for this page only and not to the element in
        // m_Sources.
        Element source = Source("tests/bake/theme/sheet.xml");
        source.children.insert(source.children.begin(), {"let", {{"language", ToText(language)}}});
        const Element sheet = Expand(
            source, [&](const std::string& path) -> auto& { return Source("content/" + path); });

        Bundle* theme = m_Bundles.Open("texture_set/theme")->get();
        // The root is made only when there is none, so a second page joins the first under the
        // same one.
        if (!m_Root)
            m_Root = &Scene::Instantiate(Template(sheet.children.front(), theme));
        for (const Element& page : sheet.children) {
            // A name that no page has shows nothing here; the test notices only when it looks for
            // a control.
            if (page.Get("name", "") == name)
                Scene::Instantiate(Template(page, theme), &Named("Popup"));
        }
        Wait(1);
    }

    void ExpectTextsFit() const {
        for (Text* text : m_Root->GetComponentsInChildren<Text>()) {
            EXPECT_FALSE(text->Layout().Overflows()) << text->GetText();
            EXPECT_FALSE(text->Layout().MissingGlyph()) << text->GetText();
        }
    }

    static void Shoot(std::string_view name) {
        // The picture is captured even when no folder is set, so the frame is drawn alike in both
        // cases.
        const Bitmap picture = Graphics::Capture();
        if (const char* folder = std::getenv("SPIREFOLD_PICTURES"))
            Files::Replace(Format("{0}/{1}.png", folder, name), picture.ToPng()).OrThrow();
    }

    std::map<std::string, Element> m_Sources;
    BundleFolder m_Bundles{AssetsFolder() + "/windows/codeconfig", ".jpg"};
};

TEST_F(ThemeTest, TheSheetFitsEveryLanguageAndTakesFewDrawCalls) {
    for (int language = 0; language < 4; ++language) {
        ShowPage("controls", language);
        Get<ListView>("cards").Init(4,
                                    [](ListView& list, int index) { return list.NewItem(Format("card {0}", index)); });
        Step();
        Shoot(Format("controls-{0}", language));
        ShowPage("popup", language);
        Shoot(Format("popup-{0}", language));
        // Both pages are still under the root here, so one pass checks the texts of the controls
        // and the popup together.
        ExpectTextsFit();
        EXPECT_LE(Graphics::DrawCalls(), 10);
        // The language is fixed when the sheet is expanded, so the next one needs a tree built
        // afresh.
        Scene::DestroyImmediate(m_Root);
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ThemeTest, ItsControlsAnswerToTouch) {
    ShowPage("controls", 1);
    Tap(MiddleOf(Named("second tab")));
    EXPECT_EQ(Named("second tab").Parent()->GetComponent<ToggleGroup>()->Selected(), &Get<Toggle>("second tab"));

    ShowPage("popup", 1);
    Tap(MiddleOf(Named("switch 1")));
    EXPECT_TRUE(Get<Toggle>("switch 1").IsOn());
    // The middle of the track stands for half the range, hence the 0.5 below.
    Drag(MiddleOf(Named("handle")), MiddleOf(Named("slider")));
    EXPECT_NEAR(Get<Slider>("slider").Value(), 0.5, 0.01);
    Tap(MiddleOf(Named("field")));
    // Latin, Han and Hangul in one text show that characters of several bytes arrive whole.
    Input::Post({.kind = Kind::Text, .text = "Mira 星野 별"});
    Wait(0.3);
    EXPECT_EQ(Get<InputField>("field").GetText(), "Mira 星野 별");
    Shoot("typing");

    Tap(MiddleOf(Named("dropdown")));
    Wait(1);
    Shoot("dropdown");
    ExpectTextsFit();
    // The offset depends on the sheet's layout: 230 below the middle of the control lies the entry
    // with value 2. A change to the row height or the order of the entries moves it.
    Tap(MiddleOf(Named("dropdown")) - Vec2(0, 230));
    EXPECT_EQ(Get<Dropdown>("dropdown").Value(), 2);
}

} // namespace
} // namespace spire
