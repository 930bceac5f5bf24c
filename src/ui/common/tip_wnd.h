// The toast window, which is open for the whole run, on top of everything.
#pragma once

#include "ui/controls/UIArray.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

class TipCtrl;

struct v_tip_wnd : v_base_wnd {
    // Its object carries the `TipCtrl`.
    VIEW_CONTROL(UIArray, m_msgs);
};

class tip_wnd : public UIAbstract {
public:
    tip_wnd();
    ~tip_wnd() override;

    // The newest toast window; null before the first is made.
    static tip_wnd* GetInstance() { return m_Instance; }

    // Show a toast on the newest toast window; nothing happens before there is one.
    static void Show(const std::string& text);
    static void Show(int lanId);

    // Lost while the window's template is still on its way.
    void OnShowTip(const std::string& text);

    // The toasts; null until the template has arrived.
    Handle<TipCtrl> m_Msgs;

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    static inline tip_wnd* m_Instance = nullptr;

    v_tip_wnd m_View;
};

} // namespace spire
