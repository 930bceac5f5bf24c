#include "battle/combat/Effects.h"

#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <limits>

namespace spire {
namespace {

constexpr Color kRed{1, 0.4f, 0.4f, 1}, kGold{1, 0.8f, 0.2f, 1};

// Monster labels as the shipped one is made, seen by the map's camera.
class HurtNumbersTest : public EngineTest {
protected:
    HurtNumbersTest() {
        Build(R"(<node name="all_config"><node name="camera_root"><node name="Camera" pos="0 0 -30">
                   <Camera fieldOfView="24"/></node></node></node>)");
    }

    static MonsterHud& Hud(float x, float y = 0) {
        SceneObject& hud = Build(Format(R"(<node pos="{0} {1} 0">
              <MonsterHud numbers="face/numbers/number_0:HurtNumber"/>
              <rect name="face" size="120 120" scale="0.011">
                <Canvas/>
                <rect name="numbers" size="0" pos="0 18">
                  <rect name="start" size="0" pos="0 6" scale="0.6"/>
                  <rect name="end" size="0" pos="0 70" scale="1"/>
                  <rect name="number_0" size="0">
                    <HurtNumber text="txt:Text" target="end" startTarget="start" posOffset="26 14 0"
                                scaleOffset="0.08 0.08 0" totalTime="0.8"/>
                    <rect name="txt" size="260 60" scale="0"><Text fontSize="46" wrap="false"/></rect>
                  </rect>
                </rect>
              </rect>
            </node>)",
                                        x, y));
        return *hud.GetComponent<MonsterHud>();
    }

    static std::vector<HurtNumber*> Playing(const MonsterHud& hud) {
        std::vector<HurtNumber*> playing;
        for (HurtNumber* number : hud.m_HurtNumbers)
            if (number && number->IsPlaying())
                playing.push_back(number);
        return playing;
    }
    static std::string TextOf(const HurtNumber& number) { return number.m_txtHurt->GetText(); }
    static const Camera& MapCamera() { return *Scene::Find("all_config/camera_root/Camera")->GetComponent<Camera>(); }
    static HurtNumber::Footprint Footprint(const HurtNumber& number) { return number.FootprintOn(MapCamera()).value(); }
    // A panel along the top of the screen, as the interface's is.
    static const RectTransform& TopPanel() {
        return *Build(R"(<rect size="1000 100" scale="0.01"/>)", &Build(R"(<node pos="0 2.5 0"/>)")).GetRect();
    }
};

TEST_F(HurtNumbersTest, HitsOnOneMonsterCloseTogetherInOneColourRiseAsOneSum) {
    MonsterHud& hud = Hud(0);
    hud.ShowNumber(1200, kRed);
    Wait(0.1);
    hud.ShowNumber(800, kRed);
    ASSERT_EQ(Playing(hud).size(), 1U);
    EXPECT_EQ(TextOf(*Playing(hud)[0]), "2.00K");
    // A critical hit has a colour of its own, and so a number of its own.
    hud.ShowNumber(5000, kGold);
    EXPECT_EQ(Playing(hud).size(), 2U);
    // Later hits begin a new number.
    Wait(0.35);
    hud.ShowNumber(30, kRed);
    std::vector<std::string> texts;
    for (const HurtNumber* number : Playing(hud))
        texts.push_back(TextOf(*number));
    EXPECT_THAT(texts, testing::Contains("30"));
    EXPECT_THAT(texts, testing::Not(testing::Contains("2.03K")));
    Wait(1);
    EXPECT_TRUE(Playing(hud).empty());
}

// Where monsters crowd, every number that stands covers no other: a new one rises a line or two higher, and when no
// line is free the older ones under it give way. A number over a monster standing alone is not raised.
TEST_F(HurtNumbersTest, NumbersOverCrowdedMonstersNeverCoverEachOtherAndALoneOneIsNotRaised) {
    const auto covers = [](const HurtNumber& a, const HurtNumber& b) {
        const HurtNumber::Footprint fa = Footprint(a), fb = Footprint(b);
        return std::abs(fa.centre.x - fb.centre.x) < fa.half.x + fb.half.x &&
               std::abs(fa.centre.y - fb.centre.y) < fa.half.y + fb.half.y;
    };
    std::vector<MonsterHud*> crowd;
    for (int i = 0; i < 6; ++i)
        crowd.push_back(&Hud(static_cast<float>(i) * 0.08f));
    for (int round = 0; round < 3; ++round) {
        for (MonsterHud* hud : crowd) {
            hud->ShowNumber(4120 + round * 1000, kRed);
            Step();
            std::vector<HurtNumber*> standing;
            for (MonsterHud* other : crowd)
                for (HurtNumber* number : Playing(*other))
                    standing.push_back(number);
            ASSERT_FALSE(Playing(*hud).empty());
            for (size_t i = 0; i < standing.size(); ++i) {
                EXPECT_GT(Footprint(*standing[i]).half.x, 0);
                for (size_t j = i + 1; j < standing.size(); ++j)
                    EXPECT_FALSE(covers(*standing[i], *standing[j])) << round << ": " << i << " and " << j;
            }
        }
    }
    MonsterHud& alone = Hud(6);
    alone.ShowNumber(990, kRed);
    // Unraised, the scatter of the template takes the number at most 1.5 x 14 above its end.
    EXPECT_LE(Playing(alone).at(0)->m_TargetPos.y, 70 + 21.f);
}

// Where the road comes in at the top, the interface's top panel would hide the numbers: they keep below its bottom edge
// all the way up, and rise as before once nothing is to be kept below.
TEST_F(HurtNumbersTest, NumbersKeepBelowTheTopPanel) {
    const Camera& camera = MapCamera();
    const RectTransform& panel = TopPanel();
    const float bottom = camera.WorldToScreenPoint(panel.WorldCorners()[0]).y;
    // The highest point of a number's glyphs, on the screen, over its whole float.
    const auto highest = [&](MonsterHud& hud) {
        hud.ShowNumber(4120, kRed);
        HurtNumber& number = *Playing(hud).at(0);
        float top = -std::numeric_limits<float>::max();
        while (number.IsShown()) {
            const Transform& text = number.m_txtHurt->GetTransform();
            if (text.LocalScale().y > 0)
                top = std::max(top, camera.WorldToScreenPoint(text.ToWorld({0, 23, 0})).y);
            Step();
        }
        return top;
    };
    ASSERT_GT(highest(Hud(0, 1.6f)), bottom) << "unchecked, the number rises under the panel";
    HurtNumber::KeepBelow(&panel, &camera);
    EXPECT_LE(highest(Hud(1, 1.6f)), bottom + 0.5f);
    EXPECT_LE(highest(Hud(2, 2.2f)), bottom + 0.5f) << "over a monster under the panel itself";
    HurtNumber::KeepBelow(nullptr, nullptr);
    EXPECT_GT(highest(Hud(3, 1.6f)), bottom);
}

// Over a crowd under the top panel, the numbers that the panel holds stand clear of each other as the others do: they
// step down from its edge rather than up, where it would hold them on one line. Judged by where their glyphs are drawn.
TEST_F(HurtNumbersTest, NumbersHeldBelowTheTopPanelDoNotCoverEachOther) {
    const Camera& camera = MapCamera();
    const RectTransform& panel = TopPanel();
    const float bottom = camera.WorldToScreenPoint(panel.WorldCorners()[0]).y;
    HurtNumber::KeepBelow(&panel, &camera);
    // The glyphs of a number as they stand now, on the screen.
    const auto drawn = [&](const HurtNumber& number) {
        const Transform& text = number.m_txtHurt->GetTransform();
        const float width = number.m_txtHurt->PreferredWidth();
        const Vec2 centre(camera.WorldToScreenPoint(text.ToWorld({0, 0, 0})));
        const Vec2 corner(camera.WorldToScreenPoint(text.ToWorld({width / 2, 23, 0})));
        return HurtNumber::Footprint{centre, glm::abs(corner - centre)};
    };
    std::vector<MonsterHud*> crowd;
    for (int i = 0; i < 4; ++i)
        crowd.push_back(&Hud(static_cast<float>(i) * 0.08f, 2.2f));
    for (MonsterHud* hud : crowd) {
        hud->ShowNumber(3640, kRed);
        Step();
    }
    // All have come to rest, none has ended.
    Wait(0.5);
    std::vector<HurtNumber::Footprint> standing;
    for (MonsterHud* hud : crowd)
        for (const HurtNumber* number : Playing(*hud))
            standing.push_back(drawn(*number));
    ASSERT_GE(standing.size(), 2U);
    for (size_t i = 0; i < standing.size(); ++i) {
        EXPECT_LE(standing[i].centre.y + standing[i].half.y, bottom + 0.5f) << i;
        for (size_t j = i + 1; j < standing.size(); ++j) {
            const Vec2 apart = glm::abs(standing[i].centre - standing[j].centre);
            EXPECT_FALSE(apart.x < standing[i].half.x + standing[j].half.x &&
                         apart.y < standing[i].half.y + standing[j].half.y)
                << i << " and " << j;
        }
    }
    HurtNumber::KeepBelow(nullptr, nullptr);
}

TEST_F(HurtNumbersTest, TheOldestNumberGivesWayWhenEighteenStandAlready) {
    std::vector<MonsterHud*> huds;
    for (int i = 0; i < 19; ++i) {
        const int column = i % 5;
        const int row = i / 5;
        huds.push_back(&Hud(static_cast<float>(column) * 2 - 4, static_cast<float>(row) * 2 - 3));
    }
    for (MonsterHud* hud : huds) {
        hud->ShowNumber(10, kRed);
        Step();
    }
    EXPECT_TRUE(Playing(*huds[0]).empty());
    for (size_t i = 1; i < huds.size(); ++i)
        EXPECT_EQ(Playing(*huds[i]).size(), 1U) << i;

    // It fades out where it stands rather than vanishing, and is gone before the others end.
    HurtNumber& gone = *huds[0]->m_HurtNumbers.at(0);
    const Text& text = *gone.m_txtHurt;
    float alpha = 1;
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(gone.IsShown());
        EXPECT_GT(text.GetTransform().LocalScale().x, 0);
        EXPECT_LT(text.GetColor().a, alpha);
        EXPECT_GT(text.GetColor().a, 0);
        alpha = text.GetColor().a;
        Step();
    }
    Wait(0.2);
    EXPECT_FALSE(gone.IsShown());
    EXPECT_EQ(text.GetTransform().LocalScale().x, 0);
    EXPECT_EQ(Playing(*huds[18]).size(), 1U);
}

} // namespace
} // namespace spire
