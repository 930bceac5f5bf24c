// The full-screen frame: a bar with the supplies and the diamonds, a close button, and a feature's window inside.
#pragma once

#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_full_window_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_btnClose);
    // The backdrop and the bar.
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new1);
    VIEW_CONTROL(ZUIText, m_txtMoney);
    VIEW_CONTROL(ZUIText, m_txtDiamond);
};

// Opened by class without parameters; the feature then says what goes inside:
//
//     UIManager::OpenWindowEX<full_window_wnd>()->SetOpenUICall([frame] { ...OpenWindowEX<x_wnd>(frame)... });
//
// The battle is paused while the frame is open. It is destroyed as it closes, and its windows close first.
class full_window_wnd : public UIAbstract {
public:
    // Each runs once: at the next opening, and at the next press of the close button.
    void SetOpenUICall(Action call) { m_OnOpenUICall = std::move(call); }
    void SetBtnCloseUICall(Action call) { m_OnBtnCloseUICall = std::move(call); }

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void OnBtnClose();
    void OnMoneyChangeed(int type, int itemId, int cfgId, int changeNum);
    void RefreshBar();

    v_full_window_wnd m_View;
    Action m_OnOpenUICall;
    Action m_OnBtnCloseUICall;
};

} // namespace spire
