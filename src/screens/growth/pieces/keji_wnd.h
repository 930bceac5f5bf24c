// The tech board: fifteen cells that each take tech pieces of one sub-type, and open as the stages are passed.
#pragma once

#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_keji_wnd : v_base_wnd {
    struct v_keji_cell : v_base_wnd {
        VIEW_CONTROL(ZUIImage, m_imgLock1);
        VIEW_CONTROL(ZUIImage, m_imgLock0);
        VIEW_CONTROL(ZUIText, m_txtLevel);
        VIEW_CONTROL(ZUIRawImage, m_imgIcon);
        VIEW_CONTROL(ZUIButton, m_btnClick);
        VIEW_CONTROL(ZUIImage, m_active_eff);
    };

    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIText, m_txtMoney);
    VIEW_CONTROL(ZUIText, m_txtDiamond);
    VIEW_CONTROL(UIArray, m_cell_array);
};

// No parameters. The battle waits while it is open.
class keji_wnd : public UIAbstract {
public:
    void OnCloseWindow() { Close(); }

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;
    void OnChildClosed(UIAbstract& child) override;

    void OnMoneyChangeed(int type, int id, int cfgId, int changed);
    void OnPiecesChange(int subType, int slot);
    void OnUpdatePieces();
    void OnClickCell(int cell);
    void ForgetHighlight();

    v_keji_wnd m_View;
    Handle<SceneObject> m_LastClickPieces;
    int64_t m_TimerId = 0;
};

} // namespace spire
