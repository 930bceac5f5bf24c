/*
 * Keeps the windows in shared state and drives them from opening to destruction. A new window is
 * listed at once and its template requested; OnTemplateLoaded puts the object on its layer, and
 * Show binds it, sorts the layer and runs OnOpen. Closing takes a window off its layer's list
 * immediately, but the list of opened ones holds it while it is parked, which is where Reopen
 * finds it. Init must run first, since the layers and the input blocker come from it.
 */
#include "ui/windows/UIManager.h"

#include "assets/bundles/ABLoader.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/platform/MonoTool.h"
#include "ui/facade/ObjectAPI.h"

#include <algorithm>

namespace spire {
namespace {

constexpr size_t kLayerCount = static_cast<size_t>(WindowLayer::Count);
// Popup is layer 3, so its windows take the orders 3000, 3050, 3100; twenty fit before the next
// layer's range begins.
constexpr int kOrdersPerLayer = 1000;
constexpr int kOrdersPerWindow = 50;
// Windows stand apart in depth, so that the models inside one do not reach into the next.
constexpr float kDeepestLayer = 12000;
constexpr float kDepthPerLayer = 2000;
constexpr float kDepthPerWindow = 300;
constexpr float kBlockerSide = 2000;

struct Layer {
    Handle<SceneObject> object;
    // Bottom to top. A loading window has its place here already; a parked one has none.
    std::vector<WindowPtr> windows;
};

struct State : Singleton<State> {
    Handle<SceneObject> m_GlobalUI;
    Handle<SceneObject> m_MaskUI;
    int m_MaskUIRefCount = 0;
    std::array<Layer, kLayerCount> m_Layers;
    std::vector<WindowPtr> m_OpenedList;
    // By request id, until their templates arrive; closed ones too.
    std::map<int64_t, WindowPtr> m_Loading;
};

Layer& LayerOf(WindowLayer layer) {
    return State::GetInstance().m_Layers.at(static_cast<size_t>(layer));
}

// Built on first use, because RegisterWindow objects can add to it during static initialisation,
// in no fixed order between source files. The keys are views, so the names must live as long as
// the map.
std::map<std::string_view, WindowPtr (*)()>& Classes() {
    static std::map<std::string_view, WindowPtr (*)()> s_Classes;
    return s_Classes;
}

template <class Predicate>
std::vector<WindowPtr> WindowsThat(Predicate predicate) {
    std::vector<WindowPtr> windows;
    std::ranges::copy_if(UIManager::GetOpenedList(), std::back_inserter(windows), predicate);
    return windows;
}

SceneObject& Require(std::string_view path) {
    SceneObject* object = Scene::Find(path);
    if (!object)
        throw Failure("the first scene has no object \"{0}\"", path);
    return *object;
}

} // namespace

void UIManager::Init() {
    State& state = State::GetInstance();
    state.m_GlobalUI = &Require("GlobalUI");
    m_UICamera = state.m_GlobalUI->GetComponentInChildren<Camera>();

    for (int number = 0; number < static_cast<int>(kLayerCount); ++number) {
        const auto layer = static_cast<WindowLayer>(number);
        SceneObject& object = Require(Format("GlobalUI/GlobalCanvas/{0}", GetWindowLayerName(layer)));
        object.GetOrAddComponent<Canvas>().SetSortingOrder(number * kOrdersPerLayer);
        object.GetOrAddComponent<Raycaster>();
        object.GetTransform().SetLocalPosition({0, 0, kDeepestLayer - kDepthPerLayer * static_cast<float>(number)});
        LayerOf(layer).object = &object;
    }

    state.m_MaskUI = &Scene::CreateRect("mask", LayerOf(WindowLayer::Top).object);
    state.m_MaskUI->GetRect()->SetSize(Vec2(kBlockerSide));
    state.m_MaskUI->AddComponent<Image>().SetColor(kBlack.WithAlpha(1.f / 255));
    // The count stays at 0, as max(0, 0 - 1) does not go below it, and the new blocker is hidden.
    SetEnableMask(false);
}

void UIManager::Destroy() {
    State& state = State::GetInstance();
    // The list is emptied before the walk, so an OnDestroy that closes other windows cannot
    // disturb the loop.
    for (const WindowPtr& window : std::exchange(state.m_OpenedList, {}))
        window->Destroy();
    // Their requests were given back, so they never complete.
    state.m_Loading.clear();
    for (Layer& layer : state.m_Layers)
        layer.windows.clear();
    Log::Info("WindowManagerHF Destroy");
}

WindowPtr UIManager::OpenWindow(std::string_view classEnum, const WindowPtr& parent, Params param) {
    // Reopen copies the parameters only when it finds a parked window, so they are still there to
    // be moved into a new one.
    WindowPtr parked = Reopen(classEnum, parent, param);
    return parked ? parked : CreateWindow(classEnum, parent, std::move(param));
}

WindowPtr UIManager::CreateWindow(std::string_view uifile, const WindowPtr& parent, Params param) {
    WindowPtr window = GetWindowInstance(uifile);
    if (window)
        CreateWindowImp(window, uifile, parent, std::move(param));
    else
        Log::Error("打开的窗口不存在，{0}", uifile);
    return window;
}

WindowPtr UIManager::GetWindowInstance(std::string_view windowfile) {
    if (const auto found = Classes().find(windowfile); found != Classes().end())
        return found->second();
    Log::Error("GameDll 实例化失败，{0}", windowfile);
    return nullptr;
}

WindowPtr UIManager::Reopen(std::string_view name, const WindowPtr& parent, const Params& param) {
    const auto parked = std::ranges::find_if(GetOpenedList(), [&](const WindowPtr& window) {
        // Loading windows fail the second test and shown ones the third, so a class that is
        // already open gets another window.
        return window->m_WindowName == name && window->IsObjLoaded() && !window->IsVisiable();
    });
    if (parked == GetOpenedList().end())
        return nullptr;

    WindowPtr window = *parked;
    window->m_bLogicOpen = true;
    window->m_UserData = param;
    AddWindowToParentLast(window, parent);
    Show(*window);
    return window;
}

void UIManager::CreateWindowImp(const WindowPtr& win, std::string_view uifile, const WindowPtr& parent, Params param) {
    win->m_bLogicOpen = true;
    win->m_WindowName = uifile;
    win->m_UserData = std::move(param);
    // Lowered again when the template arrives, or by CloseWindow if the window is closed before
    // that.
    SetEnableMask(true);
    win->m_ABId = ABLoader::GetInstance().LoadPrefabAsync<Template>(
        Format("ui/{0}{1}", ToLower(uifile), MonoTool::m_AssetbundleSuffix), win->m_WindowName, OnTemplateLoaded);
    // The entry can be made only once the request has its id, so OnTemplateLoaded must not run
    // before LoadPrefabAsync returns: it would find no entry and do nothing.
    State::GetInstance().m_Loading[win->m_ABId->LoadIndex] = win;
    State::GetInstance().m_OpenedList.push_back(win);
    AddWindowToParentLast(win, parent);
}

void UIManager::OnTemplateLoaded(const ResData& data) {
    auto loading = State::GetInstance().m_Loading.extract(data.m_Id);
    if (!loading)
        return;
    // This may be the last reference to a window that was closed while loading.
    const WindowPtr window = std::move(loading.mapped());
    const auto source = data.As<Template>();
    SceneObject* layer = LayerOf(window->m_Layer).object;

    if (!window->m_bLogicOpen) {
        Log::Warning("窗口资源加载完毕之前已经关闭了，{0}", window->m_WindowName);
    } else if (source && layer) {
        SetEnableMask(false);
        try {
            window->m_WinObj = &Scene::Instantiate(*source, layer);
            // So that a window's objects are found by a path that names it.
            window->m_WinObj->SetName(window->m_WindowName);
        } catch (const Failure& failure) {
            return Log::Error(failure.what());
        }
        window->m_WindowPos = window->m_WinObj->GetTransform().Position();
        return Show(*window);
    } else {
        if (!layer)
            Log::Warning("挂节点没有找到");
        CloseWindow(window);
    }
    // A window that is shown keeps its request until Destroy; here there is no object, so the
    // template goes back at once.
    ABLoader::GetInstance().UnloadPrefab(std::exchange(window->m_ABId, nullptr));
}

// The last stage for new and parked windows alike. A Failure thrown by a window's own code is
// logged here and does not reach whoever opened it.
void UIManager::Show(UIAbstract& window) {
    try {
        window.ShowWindowObj();
        // Binding may have closed it again.
        if (!window.IsShown())
            return;
        SortLayerWindows(window.m_Layer);
        // Sorting sets the root's depth, so the place to come back to is read again.
        window.m_WindowPos = window.m_WinObj->GetTransform().Position();
        window.OnOpen();
    } catch (const Failure& failure) {
        Log::Error(failure.what());
    }
}

// A child goes directly above its parent and that parent's other descendants.
void UIManager::AddWindowToParentLast(const WindowPtr& wnd, const WindowPtr& parent) {
    if (parent)
        parent->AddChild(wnd);
    std::vector<WindowPtr>& list = LayerOf(wnd->m_Layer).windows;
    const auto isUnrelated = [&](const WindowPtr& other) {
        return other != parent && !other->IsChildOf(parent.get()) && !other->IsGrandsonOf(parent.get());
    };
    // With A, A1, A2, B on the layer, where A1 and A2 descend from A, a new child of A lands
    // before B. Without a parent on this layer the search starts at the end, and the window goes
    // on top.
    list.insert(std::find_if(std::ranges::find(list, parent), list.end(), isUnrelated), wnd);
}

void UIManager::SortLayerWindows(WindowLayer layer) {
    int place = 0;
    for (const WindowPtr& window : LayerOf(layer).windows) {
        // A loading window takes no number; Show sorts the layer again once it has its object.
        if (!window->IsObjLoaded())
            continue;
        window->SortRender(static_cast<int>(layer) * kOrdersPerLayer + kOrdersPerWindow * place++);
        // The number has been raised by now: the first window gets order offset 0 but depth -300,
        // the second 50 and -600.
        Transform& root = *window->GetWindowTransform();
        root.SetLocalPosition({Vec2(root.LocalPosition()), -kDepthPerWindow * static_cast<float>(place)});
    }
}

// A copy: the caller's may be the very entry that is erased.
void UIManager::CloseWindow(WindowPtr ui) { // NOLINT(performance-unnecessary-value-param)
    // The flag drops first, so a close that comes back here from OnClose or a child ends at once.
    if (!ui || !std::exchange(ui->m_bLogicOpen, false))
        return;
    std::erase(LayerOf(ui->m_Layer).windows, ui);
    if (!ui->IsObjLoaded())
        SetEnableMask(false);
    ui->CloseWindowWithChild();
}

void UIManager::CloseWindow(std::string_view classEnum) {
    for (const WindowPtr& window : GetWindow(classEnum))
        CloseWindow(window);
}

void UIManager::WindowDestroy(UIAbstract& window) {
    // Keeps the window alive to the end, since the list may hold the last other reference.
    const WindowPtr held = window.shared_from_this();
    // A window closed while loading still has m_bDestroy set from construction, so it only leaves
    // the list; OnTemplateLoaded gives its request back later.
    if (!window.IsDestroy())
        window.Destroy();
    std::erase(State::GetInstance().m_OpenedList, held);
}

const std::vector<WindowPtr>& UIManager::GetOpenedList() {
    return State::GetInstance().m_OpenedList;
}

std::vector<WindowPtr> UIManager::GetWindow(std::string_view classEnum) {
    return WindowsThat([&](const WindowPtr& window) { return window->m_WindowName == classEnum; });
}

std::vector<WindowPtr> UIManager::GetWindows(WindowLayer layer) {
    return WindowsThat([&](const WindowPtr& window) { return window->m_Layer == layer; });
}

WindowPtr UIManager::GetWindow(const ABRequestPtr& id) {
    const auto found = std::ranges::find(GetOpenedList(), id, &UIAbstract::GetABId);
    return found == GetOpenedList().end() ? nullptr : *found;
}

const std::vector<WindowPtr>& UIManager::GetWindowsByLayer(WindowLayer layer) {
    return LayerOf(layer).windows;
}

Transform* UIManager::GetLayer(WindowLayer layer) {
    return ObjectAPI::GetTransform(LayerOf(layer).object);
}

std::string_view UIManager::GetWindowLayerName(WindowLayer layer) {
    return layer < WindowLayer::Count ? EnumName(layer) : "NoneLayer";
}

void UIManager::SetEnableMask(bool enable) {
    State& state = State::GetInstance();
    state.m_MaskUIRefCount = std::max(0, state.m_MaskUIRefCount + (enable ? 1 : -1));
    ObjectAPI::SetActive(state.m_MaskUI, state.m_MaskUIRefCount > 0);
}

void UIManager::HideAll() {
    ObjectAPI::SetActive(State::GetInstance().m_GlobalUI, false);
}

std::vector<std::string_view> UIManager::RegisteredClasses() {
    std::vector<std::string_view> names;
    for (const auto& [name, create] : Classes())
        names.push_back(name);
    return names;
}

void UIManager::Register(std::string_view name, WindowPtr (*create)()) {
    // A name registered twice keeps the later creator.
    Classes()[name] = create;
}

} // namespace spire
