// The base of every window. `UIManager` opens and closes them.
#pragma once

#include "assets/bundles/ABRequest.h"
#include "assets/images/TextureManager.h"
#include "engine/core/Enum.h"
#include "ui/facade/IHost.h"
#include "ui/windows/View.h"

#include <map>

namespace spire {

// In drawing order.
enum class WindowLayer { Effect, Hold, HUD, Popup, Guide, Loading, Notice, Top, Count };

constexpr auto EnumNames(WindowLayer) {
    return std::array{"Effect", "Hold", "HUD", "Popup", "Guide", "Loading", "Notice", "Top"};
}

// A window is loading, then shown; closed, it is parked off the screen for its cache time and then destroyed. Opened
// again while parked it is the same object with the same controls, so whatever one opening needs is set in `OnOpen`
// and undone in `OnClose`.
class UIAbstract : public std::enable_shared_from_this<UIAbstract> {
public:
    static constexpr int kDefaultCacheTime = 1000;

    explicit UIAbstract(WindowLayer layer = WindowLayer::Popup) : m_Layer(layer) {}
    UIAbstract(const UIAbstract&) = delete;
    UIAbstract& operator=(const UIAbstract&) = delete;
    virtual ~UIAbstract() = default;

    // The manager sets these as it opens, loads and sorts the window.
    const std::string& GetWindowName() const { return m_WindowName; }
    void SetWindowName(std::string name) { m_WindowName = std::move(name); }
    WindowLayer GetWindowLayer() const { return m_Layer; }
    int GetRenderOrder() const { return m_RenderOrder; }
    void SetRenderOrder(int order) { m_RenderOrder = order; }
    const ABRequestPtr& GetABId() const { return m_ABId; }
    void SetABId(ABRequestPtr id) { m_ABId = std::move(id); }
    SceneObject* GetWindowObj() const { return m_WinObj; }
    void SetWindowObj(SceneObject* object) { m_WinObj = object; }
    // The root's; there is no other.
    Transform* GetWindowTransform() const { return GetTransform(""); }
    Transform* GetTransform(std::string_view path) const;
    // Where the window is shown, and comes back to from its parking place.
    Vec3 GetWindowPos() const { return m_WindowPos; }
    void SetWindowPos(Vec3 position) { m_WindowPos = position; }
    const Params& GetUserData() const { return m_UserData; }
    void SetUserData(Params data) { m_UserData = std::move(data); }
    // Milliseconds; 0 or less destroys the window as it closes.
    void SetWindowCacheTime(int time) { m_WindowCacheTime = time; }

    // From the call that opens it to the one that closes it.
    bool IsLogicOpen() const { return m_bLogicOpen; }
    void SetLogicOpen(bool open) { m_bLogicOpen = open; }
    bool IsObjLoaded() const { return m_WinObj != nullptr; }
    // Not parked; true also while it loads.
    bool IsVisiable() const { return !m_bSwitchOut; }
    bool IsShown() const { return IsObjLoaded() && IsLogicOpen(); }
    bool IsDestroy() const { return m_bDestroy; }

    // A child is drawn directly above its parent, and closes with it.
    void AddChild(const WindowPtr& win);
    void RemoveChild(const WindowPtr& win);
    WindowPtr GetParentWindow() const { return m_ParentWindow.lock(); }
    // The topmost ancestor; null without a parent.
    WindowPtr GetRootParentWindow() const;
    bool IsChildOf(const UIAbstract* parent) const { return parent && GetParentWindow().get() == parent; }
    // Any ancestor but the parent itself.
    bool IsGrandsonOf(const UIAbstract* ancestor) const;

    // The graphic's previous picture is given back, and all of them are when the window is destroyed.
    void SetImage(Graphic* img, const std::string& atlas, const std::string& icon, bool useBlank = true);
    void ClearImage(Graphic* img);

    // The badge is shown exactly while its path is marked in the badge tree. Closing forgets all badges.
    void RegisterRedPoint(const std::string& path, SceneObject& badge);
    void UnRegisterRedPoint(const std::string& path) { m_RedPointList.erase(path); }
    void ClearAllRedPoint() { m_RedPointList.clear(); }

    // At the path `name` below `parent`, which is the window's root unless given. A missing object is logged.
    template <class T>
    T* GetControl(std::string_view name, Target parent = nullptr) const {
        const SceneObject* object = FindControl(name, parent);
        return object ? object->GetComponent<T>() : nullptr;
    }

protected:
    // Once, when the template has arrived: bind the view and the controls' events here.
    virtual void OnInitComponent() = 0;
    // After every opening, once the window has its place on its layer.
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnChildClosed(UIAbstract&) {}
    // Before the controls are destroyed. At shut-down it comes without an `OnClose`.
    virtual void OnDestroy() {}
    virtual void OnSetImageCallback(const SetImageSpriteParam&, const std::shared_ptr<Asset>&) {}

    void Close();
    // Shows the opening's data again, as each opening does.
    void BindWindowData() { OnOpen(); }
    // Parameter `index` of this opening; `fallback` when there is none. One of another type is logged.
    template <class T>
    T Param(size_t index, T fallback = {}) const {
        const T* value = std::any_cast<T>(FindParam(index, typeid(T)));
        return value ? *value : fallback;
    }
    // Ends when the window closes. Timers and replies that serve one opening are guarded by it.
    const Lifetime& Opening() const { return m_Opening; }

    Handle<SceneObject> m_WinObj;
    Params m_UserData;

private:
    friend class UIManager;

    void ShowWindowObj();
    void CloseWindowWithChild();
    void CloseWindowObj();
    void DestroyTimeCall();
    void StopDestroyTimer();
    void Destroy();
    void SortRender(int order);
    void OnRedDotRefreshEvent(const std::string& path, bool value);
    const SceneObject* FindControl(std::string_view name, Target parent) const;
    const std::any* FindParam(size_t index, const std::type_info& type) const;

    std::string m_WindowName;
    WindowLayer m_Layer;
    ABRequestPtr m_ABId;
    int m_RenderOrder = -1;
    int m_WindowCacheTime = kDefaultCacheTime;
    int64_t m_DestroyTimer = -1;
    Vec3 m_WindowPos;
    bool m_bBind = false;
    bool m_bDestroy = true;
    bool m_bLogicOpen = false;
    bool m_bSwitchOut = false;
    Lifetime m_Opening;

    std::weak_ptr<UIAbstract> m_ParentWindow;
    std::vector<WindowPtr> m_ChildWindows;
    std::map<std::string, Handle<SceneObject>> m_RedPointList;
    std::vector<std::pair<Handle<Graphic>, int64_t>> m_ImageIds;
};

} // namespace spire
