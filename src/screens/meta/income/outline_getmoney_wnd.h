// Pays what the towers earned while the player was away, once, as the game is entered.
#pragma once

#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_outline_getmoney_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIText, m_msg);
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIButton, m_btnOk);
    VIEW_CONTROL(ZUIImage, m_zuiimage_6);
    VIEW_CONTROL(ZUIText, m_zuitext_7);
    VIEW_CONTROL(ZUIText, m_txtNum);
};

// Parameters: the seconds away, and the action after the close.
class outline_getmoney_wnd : public UIAbstract {
public:
    // The gold of an absence at a build level, capped; nothing for a clock that was set back.
    static int64_t OfflineIncome(int64_t seconds, int buildLevel);

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    Action m_OnCloseCall;
    v_outline_getmoney_wnd m_View;
};

} // namespace spire
