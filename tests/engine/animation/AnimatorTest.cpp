/*
 * Plays short clips on a small model and checks the pose, the events and the clip in charge after
 * exact amounts of time. Tracks move the leg relative to its built position of 100, and what a
 * clip changed is undone when another takes over. The listener sits on the same object as the
 * animator and strings together the event keys it hears.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Keys.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

struct Listener : Component, AnimationListener {
    void OnAnimationEvt(const std::string& key) override { heard += key; }

    std::string heard;
};

class AnimatorTest : public EngineTest {
protected:
    SceneObject& m_Model = Build(R"(
        <node>
          <Animator play="walk">
            <clip name="walk" loop="true">
              <track node="leg" property="move" keys="0: 0, 1: 10 0 0 linear"/>
              <event time="0" key="a"/><event time="0.5" key="b"/>
            </clip>
            <clip name="fire" next="walk">
              <track node="leg" property="alpha" keys="0: 0.5, 0.2: 0.5"/>
              <event time="0.2" key="c"/>
            </clip>
            <clip name="die"><track node="leg" property="active" keys="0: 1, 0.4: 0"/></clip>
          </Animator>
          <node name="leg" pos="100 0 0"><MeshRenderer/></node>
        </node>)");
    Animator& m_Animator = *m_Model.GetComponent<Animator>();
    SceneObject& m_Leg = *m_Model.Find("leg");
    Listener& m_Listener = m_Model.AddComponent<Listener>();

    float LegX() const { return m_Leg.GetTransform().LocalPosition().x; }
};

TEST_F(AnimatorTest, ALoopWrapsRaisesEachEventOnceARoundAndHoldsAtSpeedZero) {
    // Nine steps make 2.25 seconds, a quarter into the third round of a one-second loop, so the
    // offset is 2.5. Event a has come three times and b twice.
    Step(9, 0.25);
    EXPECT_NEAR(LegX(), 102.5f, 1e-3f);
    EXPECT_EQ(m_Listener.heard, "ababa");

    EXPECT_TRUE(m_Animator.CrossFade("walk"));
    EXPECT_FALSE(m_Animator.Play("fly"));
    m_Animator.m_Speed = 0;
    Step(3);
    EXPECT_NEAR(LegX(), 102.5f, 1e-3f);
}

TEST_F(AnimatorTest, AClipHandsOverToItsFollowerAndLeavesNothingBehind) {
    Step(1, 0.25);
    m_Animator.Play("fire");
    Step();
    EXPECT_EQ(LegX(), 100);
    EXPECT_EQ(m_Leg.GetComponent<MeshRenderer>()->m_Tint.a, 0.5f);
    // This passes the end of fire at 0.2, where c is raised, and walk then starts over with its a.
    Wait(0.4);
    EXPECT_EQ(m_Animator.CurrentClip(), "walk");
    EXPECT_EQ(m_Leg.GetComponent<MeshRenderer>()->m_Tint.a, 1);
    EXPECT_EQ(m_Listener.heard, "aca");
}

TEST_F(AnimatorTest, ACrossFadeStartsFromThePresentPoseAndTheLastPoseHolds) {
    Step(2, 0.25);
    // At 0.5 seconds the leg stands at 105. Halfway through the fade to a clip that does not move
    // it, half of that offset is left, giving 102.5.
    m_Animator.CrossFade("die", 0.5f);
    Step(1, 0.25);
    EXPECT_NEAR(LegX(), 102.5f, 1e-3f);
    EXPECT_TRUE(m_Leg.IsActive());
    Wait(1);
    EXPECT_FALSE(m_Leg.IsActive());
    EXPECT_FALSE(m_Animator.IsPlaying());

    // Switching the model off and on starts its default clip again and brings back the leg that
    // die had hidden.
    m_Model.SetActive(false);
    m_Model.SetActive(true);
    Step();
    EXPECT_EQ(m_Animator.CurrentClip(), "walk");
    EXPECT_TRUE(m_Leg.IsActive());
}

TEST_F(AnimatorTest, SurvivesTheLossOfAnAnimatedObject) {
    Step();
    Scene::Destroy(&m_Leg);
    Step(2);
    m_Animator.Play("die");
    Step();
    // The missing leg is logged once, not on every step.
    EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST(KeysTest, BadKeysAreRefused) {
    for (const char* text : {"", "1 2", "0: out", "1: 0, 0: 1", "0: 1 2 3 4 5", "0: x", "0: #zz"})
        EXPECT_THROW(Keys::Parse(text), Failure) << text;
}

} // namespace
} // namespace spire
