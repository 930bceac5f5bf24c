/*
 * Checks object lifetime, cloning, scene loading, template errors, routines and the clock. Most
 * lifetime tests attach a component that appends its object's name and the hook to one shared
 * string, then compare that string after a step, so the order of calls is what is tested. Reading
 * the string through the fixture also empties it, so each comparison covers just the hooks since
 * the last one.
 */
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by all tracers and cleared by the fixture's constructor, so no test sees the hooks of an
// earlier one.
std::string s_Trace;

struct Tracer : Component {
    struct Link {
        Handle<SceneObject> to;
        void Describe(Fields& fields) { fields("to", to); }
    };

    void Note(std::string_view hook) { s_Trace += Format("{0}.{1} ", GetObject().Name(), hook); }
    // Serves both the XML attributes and cloning: what is named here is filled from a template and
    // carried into a clone. onUpdate is not named, so a clone starts without it.
    void Describe(Fields& fields) override {
        fields("peers", peers);
        fields("number", number);
        fields.Records("link", links);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate)
            onUpdate();
    }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override {
        // Any null peer turns the note into "orphaned". A plain "destroy" thus proves that the
        // peers could still be reached while the hook ran.
        Note(std::ranges::count(peers, nullptr, &Handle<Tracer>::Get) ? "orphaned" : "destroy");
    }

    std::vector<Handle<Tracer>> peers;
    std::vector<Link> links;
    int number = 0;
    Action onUpdate;
};
const RegisterComponent<Tracer> s_Tracer("Tracer");

class SceneTest : public EngineTest {
protected:
    SceneTest() { s_Trace.clear(); }
    static std::string Trace() { return std::exchange(s_Trace, ""); }
};

TEST_F(SceneTest, ComponentsLiveInOrderAndHandlesGoNullAtTheFramesEnd) {
    const Handle<SceneObject> a =
        &Build(R"(<node name="a"><Tracer peers="b"/><node name="b" active="false"><Tracer peers="a"/></node></node>)");
    const Handle<Tracer> b = a->Find("b")->GetComponent<Tracer>();
    Step();
    EXPECT_EQ(Trace(), "a.awake a.on a.start a.update ");

    // Activation runs awake and on at once, but start waits for the next step and comes once,
    // despite the switch off and on in between.
    b->GetObject().SetActive(true);
    b->SetEnabled(false);
    b->SetEnabled(true);
    Scene::Destroy(a);
    // Destroy() is deferred: both handles hold until the step ends, and both objects still get
    // their update in it. Every off then comes before the first destroy.
    EXPECT_TRUE(a && b);
    Step();
    EXPECT_EQ(Trace(), "b.awake b.on b.off b.on b.start a.update b.update a.off b.off a.destroy b.destroy ");
    // A new object may take over the freed storage, and the old handles must not lead to it.
    Scene::Create("takes the slots").AddComponent<Tracer>();
    EXPECT_FALSE(a || b);
}

TEST_F(SceneTest, AComponentMayDestroyItselfAndOthersInItsOwnStep) {
    SceneObject& a = Build(R"(<node name="a"><Tracer/><node name="b"><Tracer/></node></node>)");
    a.GetComponent<Tracer>()->onUpdate = [&] {
        Scene::DestroyImmediate(&a);
        Scene::Create(a.Name() + "2").AddComponent<Tracer>();
    };
    Step();
    // b is gone before its turn, so it has no update after a's. The newcomer is awakened and
    // started within the same step but not yet updated.
    EXPECT_THAT(Trace(), testing::EndsWith("a.update a.off b.off a.destroy b.destroy a2.awake a2.on a2.start "));
}

TEST_F(SceneTest, ReferencesWithinACloneLeadIntoTheCloneAndOthersStay) {
    SceneObject& list = Build(R"(<node name="list"><Tracer/>
        <node name="row"><Tracer peers="cell, list" number="7"><link to="cell"/></Tracer>
            <node name="cell"><Tracer/></node></node></node>)");
    // Gives the source a callback, so that its absence in the clone means something.
    list.Find("row")->GetComponent<Tracer>()->onUpdate = [] {};

    SceneObject& row = Scene::Instantiate(*list.Find("row"), &list);
    const Tracer& clone = *row.GetComponent<Tracer>();
    // "cell" lies inside the copied row and is redirected to the copy's own cell; "list" lies
    // outside and stays the same object. The handle inside the link record is redirected too.
    EXPECT_THAT(clone.peers, ElementsAre(row.Find("cell")->GetComponent<Tracer>(), list.GetComponent<Tracer>()));
    EXPECT_EQ(clone.links.at(0).to, row.Find("cell"));
    EXPECT_EQ(clone.number, 7);
    EXPECT_FALSE(clone.onUpdate);
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyWhatAskedToStay) {
    Scene::KeepAcrossScenes(Build(R"(<node name="kept"><node name="a"><node name="b"/></node></node>)"));
    Build(R"(<node name="old" tag="Old"/>)");
    // Lets the clock move on, so that the zero checked below can only come from the load.
    Wait(1);
    Scene::Load(Template(*Element::Parse(R"(<node name="map"><node name="new" tag="New"/>
        <node name="hidden" active="false"/></node>)",
                                         "map.xml"),
                         nullptr));

    EXPECT_EQ(Scene::Find("a/b")->Path(), "kept/a/b");
    // The outer "map" node is just a wrapper: its children become roots of the scene.
    EXPECT_EQ(Scene::FindWithTag("New")->Parent(), nullptr);
    EXPECT_FALSE(Scene::Find("old") || Scene::FindWithTag("Old") || Scene::Find("hidden"));
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
}

TEST_F(SceneTest, AMistakeInATemplateIsNamedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nothing/>", "no component class \"Nothing\""},
        {R"(<Tracer nombre="1"/>)", "no attribute \"nombre\", only peers, number"},
        {R"(<Tracer number="1.5"/>)", "\"1.5\" is not a whole number"},
        {R"(<Tracer peers="nobody"/>)", "no object \"nobody\""},
        {R"(<Tracer peers="x"/><node name="x"/>)", "\"x\" has no component"},
        {R"(<Tracer peers="x"/><node><node name="x"/></node><node><node name="x"/></node>)", "more than one"},
        {R"(<node pos="1 2"/>)", "not 3 numbers"},
        {R"(<node layer="32"/>)", "no layer \"32\""},
        {R"(<rect anchor="middle"/>)", "\"middle\" is not"},
        {"<Transform/>", "has its transform already"},
        {"<node></rect>", "mismatch"},
    };
    for (const auto& [xml, reason] : cases) {
        // The faulty piece starts on the second line of the built text, which is why each message
        // must begin with "test.xml:2: ".
        EXPECT_THAT([xml = xml] { Build(Format("<node>\n{0}</node>", xml)); },
                    testing::ThrowsMessage<Failure>(AllOf(testing::StartsWith("test.xml:2: "), HasSubstr(reason))));
    }
}

// Runs up to its first wait as soon as it is started; b and c then both fall in the next step, c
// at its end.
Routine Count(std::string* trace) {
    *trace += 'a';
    co_await NextFrame();
    *trace += 'b';
    co_await EndOfFrame();
    *trace += 'c';
}

Routine CountTwice(std::string* trace) {
    co_await Count(trace);
    // With steps of 0.02 seconds, 49 of them make 0.98 and 50 make 1.00. A wait of 0.99 lies
    // between the two, so rounding cannot shift the step in which it ends.
    co_await WaitSeconds(0.99);
    co_await Count(trace);
}

TEST_F(SceneTest, RoutinesNestWaitAndEndWithTheirOwner) {
    std::string trace;
    Transform& owner = Scene::Create("owner").GetTransform();
    owner.StartRoutine(CountTwice(&trace));
    EXPECT_EQ(trace, "a");
    Step();
    EXPECT_EQ(trace, "abc");
    Step(49);
    EXPECT_EQ(trace, "abc");
    Step();
    EXPECT_EQ(trace, "abca");
    // The second Count is waiting for the next frame here and would add b; destroying the owner
    // drops it together with the outer routine.
    Scene::DestroyImmediate(&owner.GetObject());
    Step();
    EXPECT_EQ(trace, "abca");
}

TEST_F(SceneTest, ALongFrameIsCappedButRealTimeIsNot) {
    Step(1, 10);
    // Game time advances by a third of a second at most, while the real and calendar clocks take
    // the full 10.
    EXPECT_FLOAT_EQ(Time::Delta(), 1.f / 3);
    EXPECT_EQ(Time::Real(), 10);
    EXPECT_EQ(Time::Utc(), kLaunchTime + 10);
}

} // namespace
} // namespace spire
