/*
 * Carries one window through showing, parking and destruction, under the control of UIManager.
 * ShowWindowObj puts the root in place and binds it once. CloseWindowWithChild closes the children
 * first and then hands a loaded window to CloseWindowObj, which parks it until a timer destroys it
 * or a new opening brings it back. Parents are held weakly and children strongly, so a family of
 * windows forms no ownership cycle.
 */
#include "ui/windows/UIAbstract.h"

#include "assets/bundles/ABLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/events/EventHF.h"
#include "framework/timers/CounterManager.h"
#include "ui/badges/RedPointManager.h"
#include "ui/facade/ObjectAPI.h"
#include "ui/windows/UIDepth.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

// A parked window is moved here instead of being deactivated.
constexpr Vec3 kParkingPlace{10000};
constexpr int kMaxAncestors = 50;

} // namespace

Transform* UIAbstract::GetTransform(std::string_view path) const {
    return ObjectAPI::GetTransform(m_WinObj, path);
}

void UIAbstract::Close() {
    UIManager::CloseWindow(shared_from_this());
}

void UIAbstract::AddChild(const WindowPtr& win) {
    if (!win || win->IsChildOf(this))
        return;
    // A move between parents is not a closing, so the old parent gets no OnChildClosed.
    if (const WindowPtr previous = win->GetParentWindow())
        std::erase(previous->m_ChildWindows, win);
    win->m_ParentWindow = weak_from_this();
    m_ChildWindows.push_back(win);
}

void UIAbstract::RemoveChild(const WindowPtr& win) {
    if (!win || !win->IsChildOf(this))
        return;
    win->m_ParentWindow.reset();
    std::erase(m_ChildWindows, win);
    // Only a parent whose controls are bound is told; one still loading has nothing to update.
    if (m_bBind)
        OnChildClosed(*win);
}

WindowPtr UIAbstract::GetRootParentWindow() const {
    WindowPtr root = GetParentWindow();
    // The cap ends the walk should the parent links form a ring; with more than 50 ancestors the
    // 50th is returned.
    for (int steps = 1; root && root->GetParentWindow(); root = root->GetParentWindow()) {
        if (steps++ == kMaxAncestors) {
            Log::Error("窗口父子关系超过上限{0}", kMaxAncestors);
            break;
        }
    }
    return root;
}

// For A above B above C, C is a grandson of A but B is not, since the walk tests the parent's own
// parent first.
bool UIAbstract::IsGrandsonOf(const UIAbstract* ancestor) const {
    WindowPtr above = GetParentWindow();
    for (int steps = 0; above && steps < kMaxAncestors; above = above->GetParentWindow(), ++steps) {
        if (above->IsChildOf(ancestor))
            return true;
    }
    return false;
}

void UIAbstract::SetImage(Graphic* img, const std::string& atlas, const std::string& icon, bool useBlank) {
    if (!img)
        return;
    const auto onSet = Guarded(this, std::bind_front(&UIAbstract::OnSetImageCallback, this));
    const int64_t id = TextureManager::SetImageSprite({atlas, icon, img, onSet}, useBlank);
    // The old entry goes before the new one is stored, because ClearImage drops every entry of
    // this graphic.
    ClearImage(img);
    ABLoader::ResouceIdCollect(this, id);
    m_ImageIds.emplace_back(img, id);
}

void UIAbstract::ClearImage(Graphic* img) {
    // The pictures of cells that have been destroyed go along.
    std::erase_if(m_ImageIds, [&](const auto& entry) {
        const bool goes = entry.first == img || !entry.first;
        if (goes)
            ABLoader::ResouceIdReturn(this, entry.second, TextureManager::ReturnImageSprite);
        return goes;
    });
}

void UIAbstract::RegisterRedPoint(const std::string& path, SceneObject& badge) {
    // A badge follows one path at a time: a reused one leaves its old path first, and the badge it
    // displaces is hidden.
    std::erase_if(m_RedPointList, [&](const auto& entry) { return entry.second == &badge; });
    ObjectAPI::SetActive(std::exchange(m_RedPointList[path], &badge), false);
    badge.SetActive(RedPointManager::GetInstance().GetRedPointValue(path));
}

void UIAbstract::OnRedDotRefreshEvent(const std::string& path, bool value) {
    if (const auto badge = m_RedPointList.find(path); badge != m_RedPointList.end())
        ObjectAPI::SetActive(badge->second, value);
}

const SceneObject* UIAbstract::FindControl(std::string_view name, Target parent) const {
    const Transform* found = ObjectAPI::GetTransform(parent ? parent : Target(m_WinObj), name);
    if (!found)
        Log::Error("{0}not find", name);
    return Target(found);
}

const std::any* UIAbstract::FindParam(size_t index, const std::type_info& type) const {
    if (index >= m_UserData.size() || !m_UserData[index].has_value())
        return nullptr;
    // The mismatched value is still returned; the any_cast in Param then yields null, and the
    // fallback is used.
    if (m_UserData[index].type() != type)
        Log::Error("parameter {0} of {1} has the wrong type", index, m_WindowName);
    return &m_UserData[index];
}

void UIAbstract::ShowWindowObj() {
    m_bDestroy = m_bSwitchOut = false;
    StopDestroyTimer();
    m_WinObj->GetTransform().SetPosition(m_WindowPos);
    EventHF::GetInstance().OnRedPointValueChange.Add(this, &UIAbstract::OnRedDotRefreshEvent);
    // A window reopened from parking keeps its binding, so OnInitComponent does not run again.
    if (!std::exchange(m_bBind, true))
        OnInitComponent();
}

void UIAbstract::CloseWindowWithChild() {
    if (const WindowPtr parent = GetParentWindow())
        parent->RemoveChild(shared_from_this());
    // A copy, because each child takes itself out of m_ChildWindows as it closes.
    for (const WindowPtr& child : std::vector(m_ChildWindows))
        UIManager::CloseWindow(child);
    if (IsObjLoaded())
        CloseWindowObj();
    else
        UIManager::WindowDestroy(*this);
}

void UIAbstract::CloseWindowObj() {
    if (m_DestroyTimer != -1)
        return Log::Error("上一次删除缓存还未结束");
    ClearAllRedPoint();
    EventHF::GetInstance().OnRedPointValueChange.Remove(this, &UIAbstract::OnRedDotRefreshEvent);
    // Renewed before OnClose, so that work guarded by this opening has already ended when the
    // window cleans up.
    m_Opening.Renew();
    OnClose();

    m_WindowPos = ObjectAPI::GetPosition(m_WinObj);
    ObjectAPI::SetPosition(m_WinObj, kParkingPlace);
    m_bSwitchOut = true;
    if (m_WindowCacheTime <= 0)
        DestroyTimeCall();
    else
        m_DestroyTimer =
            CounterManager::GetInstance().AddCounter(this, m_WindowCacheTime, 1, [this] { DestroyTimeCall(); });
}

void UIAbstract::DestroyTimeCall() {
    StopDestroyTimer();
    // The window may be gone when this returns, so no member may be used after it.
    UIManager::WindowDestroy(*this);
}

void UIAbstract::StopDestroyTimer() {
    if (m_DestroyTimer != -1)
        CounterManager::GetInstance().RemoveCounter(std::exchange(m_DestroyTimer, -1));
}

void UIAbstract::Destroy() {
    StopDestroyTimer();
    m_bDestroy = true;
    m_bLogicOpen = false;
    m_Opening.Renew();
    if (std::exchange(m_bBind, false))
        OnDestroy();
    Scene::Destroy(std::exchange(m_WinObj, nullptr));
    ABLoader::ResouceIdReturn(this, TextureManager::ReturnImageSprite);
    m_ImageIds.clear();
    ABLoader::GetInstance().UnloadPrefab(std::exchange(m_ABId, nullptr));
}

void UIAbstract::SortRender(int order) {
    m_RenderOrder = order;
    m_WinObj->SetAsLastSibling();
    m_WinObj->GetOrAddComponent<Canvas>().SetSortingOrder(order);
    m_WinObj->GetOrAddComponent<Raycaster>();
    // The first depth shares the window's order and the rest count up: 3050, 3051 and so on. The
    // next window starts 50 higher.
    for (UIDepth* depth : m_WinObj->GetComponentsInChildren<UIDepth>(true))
        depth->SetOrder(order++);
}

} // namespace spire
