/*
 * Drives toggles, sliders, dropdowns and text fields with simulated taps, drags and keys, then
 * checks their values, the objects they steer and the events they raise. Every control is built
 * from XML and finds its parts by name. Events are gathered in lists and compared at the end, so a
 * missing, extra or misplaced one shows up.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace spire {
namespace {

using testing::ElementsAre;

class ControlsTest : public UiTest {
protected:
    void ShowField(std::string_view attributes) {
        Show(Format(R"(<rect name="field" size="200 60"><Image/>
            <InputField label="label" placeholder="hint" caret="caret" {0}/><rect name="hint"/>
            <rect name="label" anchor="stretch"><Text/><rect name="caret"/></rect></rect>)",
                    attributes));
        // Gives the field the focus, without which typed text would not reach it.
        Tap({0, 0});
    }

    void Send(Kind kind, std::string text, Key key = {}) {
        Input::Post({.kind = kind, .key = key, .text = std::move(text)});
        Step();
    }
};

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
    Show(R"(<rect><ToggleGroup/>
              <rect name="a" pos="-200 0"><Image/><Toggle isOn="true" on="mark"/><rect name="mark"/></rect>
              <rect name="b"><Image/><Toggle/></rect>
            </rect>
            <rect name="alone" pos="200 0"><Image/><Toggle/></rect>)");
    std::vector<std::string> heard;
    for (const std::string name : {"a", "b", "alone"})
        Get<Toggle>(name).onValueChanged.Add([&heard, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
    // The second tap on b changes nothing, since the group keeps one toggle on. The toggle outside
    // it goes on and off again.
    for (const float x : {0, 0, 200, 200})
        Tap({x, 0});
    EXPECT_FALSE(Named("mark").IsActive());

    // With false as its second argument the change is silent, also for b, which the group switches
    // off: neither shows up in the list checked below.
    Get<Toggle>("a").SetIsOn(true, false);
    EXPECT_FALSE(Get<Toggle>("b").IsOn());
    // The copied toggle was on, but the group has one that is on already, so the copy gives way.
    EXPECT_FALSE(Scene::Instantiate(Named("a"), Named("a").Parent()).GetComponent<Toggle>()->IsOn());
    EXPECT_THAT(heard, ElementsAre("a-", "b+", "alone+", "alone-"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsLimits) {
    Show(R"(<rect name="slider" size="400 40"><Image/><Slider max="10" fill="fill"/>
            <rect name="fill" anchor="stretch"/></rect>)");
    Slider& slider = Get<Slider>("slider");
    Tap({100, 0});
    // The slider runs from -200 to 200, so x = 100 is three quarters of the way: 7.5 of 10, with
    // 300 of the 400 units filled.
    EXPECT_NEAR(slider.Value(), 7.5, 0.05);
    EXPECT_NEAR(Named("fill").GetRect()->Size().x, 300, 1);
    Drag({0, 0}, {350, 200});
    EXPECT_EQ(slider.Value(), 10);
    slider.SetMaxValue(0);
    EXPECT_EQ(slider.Value(), 0);
    // The range is now empty; the fill must come out as zero rather than as the result of 0 / 0.
    EXPECT_EQ(Named("fill").GetRect()->Size().x, 0);
}

TEST_F(ControlsTest, ADropdownPicksARowAndClosesOnAClickBesideIt) {
    Show(R"(<rect name="drop"><Image/><Text text=""/>
              <Dropdown options="low, mid, high" caption="." list="list" row="row"/>
              <rect name="list" active="false"><rect size="4000"><Image/></rect>
                <rect pos="0 -200" size="100 300"><ColumnLayout/><rect name="row"><Text/><Button/></rect></rect>
              </rect></rect>)");
    std::vector<int> heard;
    Get<Dropdown>("drop").onValueChanged.Add([&](int value) { heard.push_back(value); });
    // The first click falls beside the rows and picks nothing. The three rows are 100 high from y
    // = -50 down, so -300 is the last, index 2. Picking it again raises no second event.
    for (const Vec2& second : {Vec2(300, 0), Vec2(0, -300), Vec2(0, -300)}) {
        Tap({0, 0});
        EXPECT_TRUE(Get<Dropdown>("drop").IsOpen());
        Tap(second);
        EXPECT_FALSE(Get<Dropdown>("drop").IsOpen());
    }
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_EQ(Get<Text>("drop").GetText(), "high");
}

TEST_F(ControlsTest, AFieldEditsAtTheCaretUpToItsLimit) {
    ShowField(R"(characterLimit="5")");
    InputField& field = Get<InputField>("field");
    // The line break is dropped. Left and Backspace then remove the tower character, leaving the
    // caret between a and c.
    Send(Kind::Text, "a塔\nc");
    Send(Kind::Key, "", Key::Left);
    Send(Kind::Key, "", Key::Backspace);
    Send(Kind::Composition, "ni");
    // Unfinished input appears in the label at the caret but is not yet part of the field's text.
    EXPECT_EQ(Get<Text>("label").GetText(), "anic");
    EXPECT_EQ(field.GetText(), "ac");
    Send(Kind::Text, "你好世界");
    // The limit counts characters, not bytes: two are there, so three of the four fit.
    EXPECT_EQ(field.GetText(), "a你好世c");
    EXPECT_FALSE(Named("hint").IsActive());

    // Puts the caret before the first character, so that Delete has the a to remove.
    Tap({-98, 0});
    Send(Kind::Key, "", Key::Delete);
    Tap({0, 300});
    Send(Kind::Text, "x");
    EXPECT_EQ(field.GetText(), "你好世c");
    EXPECT_FALSE(Input::TextArea());
}

TEST_F(ControlsTest, AFieldKeepsItsCaretInSightAndItsSecretsAndLetsGoWhenParked) {
    ShowField(R"(password="true")");
    Send(Kind::Text, "<color=red>a long secret</color>");
    // Markup counts as plain characters: 11 + 13 + 8 = 32. The group in the pattern is needed
    // because the bullet takes several bytes, and a bare {32} would repeat only the last.
    EXPECT_THAT(Get<Text>("label").GetText(), testing::MatchesRegex("(•){32}"));
    // The text is wider than the field, so it slides left until the caret is just inside the right
    // edge at 100.
    EXPECT_NEAR(Named("caret").GetTransform().Position().x, 95, 5);

    Named("field").GetTransform().SetPosition(Vec3(10000));
    Step();
    EXPECT_FALSE(Input::TextArea());
}

} // namespace
} // namespace spire
