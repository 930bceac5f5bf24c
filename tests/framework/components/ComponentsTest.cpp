/*
 * Checks components that act after a delay, at an interval or in sequence, by building small
 * scenes and letting simulated time pass. Checks stand shortly before and after the moment of each
 * effect, so a change of a default delay shows up here.
 */
#include "engine/ui/graphics/Text.h"
#include "framework/components/CoroutineCom.h"
#include "framework/components/DelayCall.h"
#include "framework/components/GameTimeCtrl.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

using ComponentsTest = EngineTest;

TEST_F(ComponentsTest, DelayedCallsAndDestructionComeAfterTheirTime) {
    // The root sets no delay for its own destruction, so the default applies. The root is still
    // there after 0.4 + 0.5 = 0.9 seconds and gone after 1.1.
    const Handle<SceneObject> root = &Build(R"(<node name="root">
        <DelayCall delay="0.5"><switch object="glow" active="false"/></DelayCall>
        <DelayDestroy/>
        <node name="glow"/>
    </node>)");
    int calls = 0;
    // A callback added in code runs beside the actions written in the XML, and just once.
    root->GetComponent<DelayCall>()->m_Handle.Add([&] { ++calls; });
    Wait(0.4);
    EXPECT_TRUE(root->Find("glow")->IsActive());
    Wait(0.5);
    EXPECT_FALSE(root->Find("glow")->IsActive());
    EXPECT_EQ(calls, 1);
    Wait(0.2);
    // The handle turns false once its object is destroyed, so it may be tested where a plain
    // reference would dangle.
    EXPECT_FALSE(root);
}

TEST_F(ComponentsTest, TheTimeTextShowsWholeSecondsAtItsInterval) {
    auto& clock = *Build(R"(<rect name="clock"><Text/><GameTimeCtrl text="." format="{0} s"/></rect>)")
                       .GetComponent<GameTimeCtrl>();
    // The getter answers in milliseconds; 61999 is cut to 61 seconds, not rounded to 62.
    clock.m_TextGetter = [] { return 61999; };
    Wait(0.9);
    EXPECT_EQ(clock.m_Text->GetText(), "");
    Wait(0.2);
    EXPECT_EQ(clock.m_Text->GetText(), "61 s");
}

// The name is taken by value because the body runs after the call has returned. A reference would
// outlive the temporary string made from "slow".
Routine Announce(std::string name, double seconds) {
    Log::Info(name);
    co_await WaitSeconds(seconds);
}

TEST_F(ComponentsTest, RoutinesInSequenceWaitForEachOther) {
    std::vector<Routine> routines;
    routines.push_back(Announce("slow", 1));
    routines.push_back(Announce("quick", 0));
    Scene::Create("host").AddComponent<CoroutineCom>().StartRoutine(CoroutineCom::InSequence(std::move(routines)));
    Wait(2);
    // "quick" appears after the first numbered entry, so a routine's body does not start when the
    // routine is created. The sequence itself logs the numbered entries, one after each routine.
    EXPECT_THAT(m_Log.Infos(), testing::ElementsAre("slow", "Test Ienumerator0", "quick", "Test Ienumerator1"));
}

} // namespace
} // namespace spire
