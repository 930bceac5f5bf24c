/*
 * Drives `UIManager` through opening, stacking, parking, closing and shutdown, with small windows
 * whose hooks write to the shared list `s_Calls`. The fixture first writes template bundles,
 * builds the canvas with its layers, waits for `ABLoader` and only then calls `UIManager::Init`.
 * The tests open windows by class or by name, step frames until the templates are in, and compare
 * noted hooks, layer lists, render orders and bundle reference counts. Opening returns the window
 * at once while its template loads later, so a test has to wait before it touches the window's
 * objects.
 */
#include "ui/windows/UIManager.h"
#include "assets/bundles/ABLoader.h"
#include "engine/io/BundleFile.h"
#include "engine/ui/graphics/Image.h"
#include "framework/timers/CounterManager.h"
#include "support/EngineTest.h"
#include "ui/badges/RedPointManager.h"
#include "ui/facade/ObjectAPI.h"

namespace spire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global because `UIManager` creates the windows itself and a test has no object to hand them. The
// fixture clears it, so that a test reads only its own calls.
std::vector<std::string> s_Calls;

// Notes each hook that runs on it.
class probe_wnd : public UIAbstract {
public:
    explicit probe_wnd(WindowLayer layer = WindowLayer::Popup) : UIAbstract(layer) {}

protected:
    void OnInitComponent() override { Note("bind"); }
    void OnOpen() override { Note("open"); }
    void OnClose() override { Note("close"); }
    void OnChildClosed(UIAbstract& child) override { Note("lost " + child.GetWindowName()); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& call) const { s_Calls.push_back(GetWindowName() + " " + call); }
};

class child_wnd : public probe_wnd {};
class other_wnd : public probe_wnd {};
// Has no template.
class lost_wnd : public probe_wnd {};
// Stays open on the top layer, as the toasts do.
class top_wnd : public probe_wnd {
public:
    top_wnd() : probe_wnd(WindowLayer::Top) {}
};

// Makes each class known by its name before a test runs, so that `OpenWindow("lost_wnd")` finds it
// while "no_such_wnd" gives null.
const RegisterWindow<probe_wnd> s_Probe;
const RegisterWindow<child_wnd> s_Child;
const RegisterWindow<other_wnd> s_Other;
const RegisterWindow<lost_wnd> s_Lost;
const RegisterWindow<top_wnd> s_Top;

class UIManagerTest : public EngineTest {
protected:
    UIManagerTest() {
        s_Calls.clear();
        // `lost_wnd` is registered yet left out here, so it can be created but its template load
        // fails.
        for (const char* name : {"probe_wnd", "child_wnd", "other_wnd", "top_wnd"}) {
            const BundleFile bundle{Format("ui/{0}", name),
                                    {},
                                    {{Format("{0}.template", name), R"(<rect size="100 100"><Image/></rect>)"}}};
            m_Data.Write(Format("windows/codeconfig/{0}.jpg", bundle.id), bundle.Pack());
        }
        std::string layers;
        for (int layer = 0; layer < static_cast<int>(WindowLayer::Count); ++layer)
            layers +=
                Format(R"(<rect name="{0}" anchor="stretch"/>)", UIManager::GetWindowLayerName(WindowLayer(layer)));
        Build(Format(R"(<node name="GlobalUI" layer="UI"><node name="UICamera" pos="0 0 -10000">
                          <Camera orthographicSize="640" near="1" far="25000"/></node>
                        <rect name="GlobalCanvas" size="720 1280"><Canvas camera="UICamera"/>{0}</rect></node>)",
                     layers));
        Scene::Create("GameMain");
        bool ready = false;
        ABLoader::Initialize([&] { ready = true; });
        EXPECT_TRUE(StepUntil([&] { return ready; }));
        UIManager::Init();
    }

    // Frames with the timers that the host runs.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            CounterManager::GetInstance().Update();
        }
    }

    // A failed wait is only recorded by `EXPECT_TRUE`; the window is returned all the same.
    template <class T>
    std::shared_ptr<T> OpenAndWait(const WindowPtr& parent = nullptr) {
        auto window = UIManager::OpenWindowEX<T>(parent);
        EXPECT_TRUE(StepUntil([&] { return window->IsObjLoaded(); }));
        return window;
    }

    // The blocker is seen as an active object named "mask" directly under the top layer; a mask
    // that is there but inactive does not count.
    static bool Blocking() {
        const auto& top = UIManager::GetLayer(WindowLayer::Top)->GetObject().Children();
        return std::ranges::any_of(top, [](const auto& child) { return child->Name() == "mask" && child->IsActive(); });
    }
    static int References(std::string_view bundle) {
        return ABLoader::GetInstance().abm.ReferencesOf(std::string(bundle));
    }
    // The camera stands at z -10000, so a more negative depth is nearer to it: -600 lies in front
    // of -300.
    static float Depth(const WindowPtr& window) { return window->GetWindowTransform()->LocalPosition().z; }
};

// Two windows of one class opened in the same frame must be two objects. They stack in the order
// of opening, 50 apart in render order and 300 apart in depth: 3000 and -300, then 3050 and -600.
TEST_F(UIManagerTest, WindowsAskedForInOneFrameLoadApartAndStackOnTheirLayer) {
    const auto first = UIManager::OpenWindowEX<probe_wnd>(), second = UIManager::OpenWindowEX<probe_wnd>();
    // Closed before its template comes: the blocker falls once for it, and nothing of it is ever bound.
    UIManager::CloseWindow(UIManager::OpenWindowEX<other_wnd>());
    ASSERT_NE(first, second);
    EXPECT_TRUE(Blocking());
    ASSERT_TRUE(StepUntil([&] { return first->IsObjLoaded() && second->IsObjLoaded(); }));
    Step(3);

    EXPECT_FALSE(Blocking());
    EXPECT_THAT(s_Calls, ElementsAre("probe_wnd bind", "probe_wnd open", "probe_wnd bind", "probe_wnd open"));
    EXPECT_THAT(UIManager::GetOpenedList(), ElementsAre(first, second));
    EXPECT_EQ(first->GetRenderOrder(), 3000);
    EXPECT_EQ(second->GetRenderOrder(), 3050);
    EXPECT_FLOAT_EQ(Depth(first), -300);
    EXPECT_FLOAT_EQ(Depth(second), -600);
    EXPECT_EQ(References("ui/other_wnd.jpg"), 0);

    // More lowering than raising leaves nothing owed.
    UIManager::SetEnableMask(false);
    // Had the count gone down to -1 above, this raise would only bring it back to 0 and the
    // blocker would stay down.
    UIManager::SetEnableMask(true);
    EXPECT_TRUE(Blocking());
}

// Two failures that differ: a registered name gives a window at once, which is dropped later when
// its template does not come, while an unknown name gives null straight away. No hook runs for the
// dropped one.
TEST_F(UIManagerTest, AWindowWhoseTemplateFailsIsDroppedAndLowersTheBlocker) {
    const WindowPtr lost = UIManager::OpenWindow("lost_wnd");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(UIManager::OpenWindow("no_such_wnd"), nullptr);
    Step(5);
    EXPECT_FALSE(Blocking());
    EXPECT_THAT(UIManager::GetOpenedList(), IsEmpty());
    EXPECT_THAT(UIManager::GetWindowsByLayer(WindowLayer::Popup), IsEmpty());
    EXPECT_FALSE(lost->IsLogicOpen());
    EXPECT_THAT(s_Calls, IsEmpty());
    EXPECT_THAT(m_Log.Errors(),
                testing::IsSupersetOf({"GameDll 实例化失败，no_such_wnd", "打开的窗口不存在，no_such_wnd"}));
}

// Closing only parks the window: it moves away to `Vec3(10000)` and keeps its objects, so the
// reopening runs `OnOpen` without a second `OnInitComponent`.
TEST_F(UIManagerTest, AParkedWindowComesBackAsItWasUntilItsCacheTimeIsOver) {
    const auto window = OpenAndWait<probe_wnd>();
    const Vec3 shownAt = window->GetWindowTransform()->Position();
    UIManager::CloseWindow(window);
    EXPECT_FALSE(window->IsVisiable());
    EXPECT_FALSE(window->IsLogicOpen());
    EXPECT_EQ(window->GetWindowTransform()->Position(), Vec3(10000));

    Frames(10);
    EXPECT_EQ(UIManager::OpenWindowEX<probe_wnd>(), window);
    EXPECT_TRUE(window->IsLogicOpen());
    EXPECT_EQ(window->GetWindowTransform()->Position(), shownAt);
    EXPECT_THAT(UIManager::GetWindowsByLayer(WindowLayer::Popup), ElementsAre(window));

    // The timer of the first closing was stopped, so the second one runs its full time.
    UIManager::CloseWindow(window);
    // The cache time ends between 45 and 55 frames after the closing. Had the first timer gone on,
    // it would have 10 + 45 = 55 frames behind it by now and the window would be gone.
    Frames(45);
    EXPECT_TRUE(window->IsObjLoaded());
    Frames(10);
    EXPECT_FALSE(window->IsObjLoaded());
    EXPECT_THAT(s_Calls, ElementsAre("probe_wnd bind", "probe_wnd open", "probe_wnd close", "probe_wnd open",
                                     "probe_wnd close", "probe_wnd destroy"));
    EXPECT_THAT(UIManager::GetOpenedList(), IsEmpty());
    EXPECT_EQ(References("ui/probe_wnd.jpg"), 0);

    // Opened again it is a new object; without a cache time it goes as it closes.
    const auto fresh = OpenAndWait<probe_wnd>();
    EXPECT_NE(fresh, window);
    // With 0 the objects go inside `CloseWindow` itself, so no frame is stepped before the checks.
    fresh->SetWindowCacheTime(0);
    UIManager::CloseWindow(fresh);
    EXPECT_FALSE(fresh->IsObjLoaded());
    EXPECT_THAT(UIManager::GetOpenedList(), IsEmpty());
    EXPECT_THAT(m_Log.Errors(), IsEmpty());
}

// `unrelated` is opened before the children, yet they are placed right after their parent. That
// pushes it from the second place to the fourth: 3000 + 3 * 50 = 3150.
TEST_F(UIManagerTest, ChildrenStandAboveTheirParentAndCloseBeforeIt) {
    const WindowPtr parent = OpenAndWait<probe_wnd>(), unrelated = OpenAndWait<other_wnd>();
    const WindowPtr child = OpenAndWait<child_wnd>(parent);
    const WindowPtr grandchild = OpenAndWait<child_wnd>(child);
    EXPECT_THAT(UIManager::GetWindowsByLayer(WindowLayer::Popup), ElementsAre(parent, child, grandchild, unrelated));
    EXPECT_EQ(unrelated->GetRenderOrder(), 3150);
    EXPECT_TRUE(grandchild->IsGrandsonOf(parent.get()));
    EXPECT_FALSE(grandchild->IsGrandsonOf(child.get()));
    EXPECT_EQ(grandchild->GetRootParentWindow(), parent);

    s_Calls.clear();
    UIManager::CloseWindow(parent);
    // The notices go down the tree first, parent before child, and the closings come after them,
    // with the parent's own `OnClose` last.
    EXPECT_THAT(s_Calls, ElementsAre("probe_wnd lost child_wnd", "child_wnd lost child_wnd", "child_wnd close",
                                     "child_wnd close", "probe_wnd close"));
    EXPECT_THAT(UIManager::GetWindowsByLayer(WindowLayer::Popup), ElementsAre(unrelated));
    EXPECT_EQ(child->GetParentWindow(), nullptr);
}

TEST_F(UIManagerTest, AWindowGivesBackEveryPictureThatItWasGiven) {
    const auto window = OpenAndWait<probe_wnd>();
    auto* image = window->GetControl<Image>("");
    const auto showing = [&](std::string_view sprite) {
        return image->GetSprite() && image->GetSprite()->Name() == sprite;
    };
    window->SetImage(image, "texture_set/theme.jpg", "coin");
    ASSERT_TRUE(StepUntil([&] { return showing("coin"); }));
    window->SetImage(image, "texture_set/theme.jpg", "star");
    ASSERT_TRUE(StepUntil([&] { return showing("star"); }));
    // Both sprites come from one bundle. The reference taken for "coin" does not stay beside the
    // one for "star", so the count is 1 and not 2.
    EXPECT_EQ(References("texture_set/theme.jpg"), 1);

    window->SetWindowCacheTime(0);
    UIManager::CloseWindow(window);
    EXPECT_EQ(References("texture_set/theme.jpg"), 0);
    EXPECT_THAT(m_Log.Errors(), IsEmpty());
}

TEST_F(UIManagerTest, ABadgeFollowsItsPathWhileItsWindowIsOpen) {
    const auto window = OpenAndWait<probe_wnd>();
    SceneObject& badge = Scene::CreateRect("dot", window->GetWindowObj());
    window->RegisterRedPoint("menu/shop", badge);
    EXPECT_FALSE(badge.IsActive());
    RedPointManager::GetInstance().SetRedPointValue("menu/shop", true);
    EXPECT_TRUE(badge.IsActive());

    // Registered again under the parent's path, it follows that one alone.
    window->RegisterRedPoint("menu", badge);
    RedPointManager::GetInstance().SetRedPointValue("menu/shop", false);
    EXPECT_FALSE(badge.IsActive());

    // The window is parked here, not destroyed, so `badge` can still be looked at. Its path lights
    // up again, but the closed window no longer passes this on.
    UIManager::CloseWindow(window);
    RedPointManager::GetInstance().SetRedPointValue("menu/shop", true);
    EXPECT_FALSE(badge.IsActive());
}

TEST_F(UIManagerTest, ShutDownClosesAndDestroysEveryWindowOpenParkedOrLoading) {
    const auto tip = OpenAndWait<top_wnd>();
    EXPECT_THAT(UIManager::GetWindowsByLayer(WindowLayer::Top), ElementsAre(tip));
    EXPECT_EQ(tip->GetRenderOrder(), 7000);

    const auto parked = OpenAndWait<probe_wnd>();
    UIManager::CloseWindow(parked);
    // Three states at once: `tip` is open, `parked` is closed but cached, and `loading` still
    // waits for its template. The frames after `Destroy` give that load time to come in, and it
    // must not bring its window back or keep a reference.
    const auto loading = UIManager::OpenWindowEX<other_wnd>();
    UIManager::Destroy();
    Step(5);
    EXPECT_THAT(UIManager::GetOpenedList(), IsEmpty());
    EXPECT_FALSE(tip->IsObjLoaded() || parked->IsObjLoaded() || loading->IsObjLoaded());
    EXPECT_THAT(s_Calls, testing::IsSupersetOf({"top_wnd destroy", "probe_wnd destroy"}));
    EXPECT_EQ(References("ui/top_wnd.jpg") + References("ui/probe_wnd.jpg") + References("ui/other_wnd.jpg"), 0);
}

} // namespace
} // namespace spire
