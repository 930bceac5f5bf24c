// Opens, stacks, parks and destroys every window, on eight layers.
#pragma once

#include "engine/scene/Camera.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

class UIManager {
public:
    // Takes over the scene's "GlobalUI", before any window opens.
    static void Init();
    static void Destroy();

    // The window object at once: a parked one of that class, opened within the call, or else a new one, which opens
    // when its template has arrived. Until then the input blocker is up.
    template <class T>
    static std::shared_ptr<T> OpenWindowEX(const WindowPtr& parent = nullptr, Params param = {}) {
        if (const WindowPtr parked = Reopen(TypeName<T>(), parent, param))
            return std::static_pointer_cast<T>(parked);
        return CreateWindowEX<T>(parent, std::move(param));
    }
    // The parameters are moved on; clang-tidy does not see a move into a call that depends on T.
    template <class T>
    static std::shared_ptr<T> CreateWindowEX(const WindowPtr& parent = nullptr,
                                             Params param = {}) { // NOLINT(performance-unnecessary-value-param)
        auto window = std::make_shared<T>();
        CreateWindowImp(window, TypeName<T>(), parent, std::move(param));
        return window;
    }

    // The same by the name of a registered class. An unknown one is logged and gives null.
    static WindowPtr OpenWindow(std::string_view classEnum, const WindowPtr& parent = nullptr, Params param = {});
    static WindowPtr CreateWindow(std::string_view uifile, const WindowPtr& parent = nullptr, Params param = {});
    static WindowPtr GetWindowInstance(std::string_view windowfile);

    // Its children close first. Null, and a window that is closed already, are ignored.
    static void CloseWindow(WindowPtr ui);
    static void CloseWindow(std::string_view classEnum);

    // Every window that is loading, shown or parked, oldest first; and those of them with a name or on a layer.
    static const std::vector<WindowPtr>& GetOpenedList();
    static std::vector<WindowPtr> GetWindow(std::string_view classEnum);
    static std::vector<WindowPtr> GetWindows(WindowLayer layer);
    static WindowPtr GetWindow(const ABRequestPtr& id);
    // Those that are open, bottom first.
    static const std::vector<WindowPtr>& GetWindowsByLayer(WindowLayer layer);

    static Transform* GetLayer(WindowLayer layer);
    static std::string_view GetWindowLayerName(WindowLayer layer);

    // Counted: the blocker stays up until it has been lowered as often as it was raised.
    static void SetEnableMask(bool enable);
    static float SetMatchWidthOrHeight(float width, float height) { return width >= height ? 1 : 0; }
    static void HideAll();

    static void Register(std::string_view name, WindowPtr (*create)());
    // The names of every window class that can be opened by name, in order.
    static std::vector<std::string_view> RegisteredClasses();

    static inline Handle<Camera> m_UICamera;

private:
    friend class UIAbstract;

    static WindowPtr Reopen(std::string_view name, const WindowPtr& parent, const Params& param);
    static void CreateWindowImp(const WindowPtr& win, std::string_view uifile, const WindowPtr& parent, Params param);
    static void OnTemplateLoaded(const ResData& data);
    static void Show(UIAbstract& window);
    static void AddWindowToParentLast(const WindowPtr& wnd, const WindowPtr& parent);
    static void SortLayerWindows(WindowLayer layer);
    static void WindowDestroy(UIAbstract& window);
};

// Lets a window be opened by its name, and templates name its views:
// `const RegisterWindow<setting_wnd, v_setting_wnd, v_setting_wnd::v_setting_line> s_Window;`
template <class Window, class... Views>
struct RegisterWindow : RegisterViews<Views...> {
    RegisterWindow() {
        UIManager::Register(TypeName<Window>(), []() -> WindowPtr { return std::make_shared<Window>(); });
    }
};

} // namespace spire
