// The seven-day sign-in: the rewards of the running week, the days claimed, and today's claim.
#pragma once

#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_sign_wnd : v_base_wnd {
    struct v_item_cell1 : v_base_wnd {
        VIEW_CONTROL(ZUIText, m_day_txt);
        VIEW_CONTROL(ZUIRawImage, m_item_icon);
        VIEW_CONTROL(ZUIText, m_item_desc);
        VIEW_CONTROL(ZUIImage, m_mask);
        VIEW_CONTROL(ZUIImage, m_get_icon);
        VIEW_CONTROL(ZUIImage, m_zuiimage_5);
        VIEW_CONTROL(ZUIImage, m_zuiimage_4);
        VIEW_CONTROL(ZUIImage, m_can_get_back);
        VIEW_CONTROL(ZUIImage, m_item_type_icon);
        VIEW_CONTROL(ZUIImage, m_item_type_back);
        VIEW_CONTROL(ZUIText, m_item_level);
    };

    VIEW_CONTROL(ZUIButton, m_close_btn);
    VIEW_CONTROL(UIArray, m_ceil_bg);
    VIEW_CONTROL(ZUIButton, m_get_btn);
    VIEW_CONTROL(ZUIImage, m_seven_icon);
    VIEW_CONTROL(ComponentBridge, m_item_cell1);
    VIEW_CONTROL(ZUIText, m_get_btn_text);
    VIEW_CONTROL(ZUIImage, m_mask);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2_new1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3_new1);
    VIEW_CONTROL(ZUIText, m_zuitext_4);
    VIEW_CONTROL(ZUIImage, m_zuiimage_11);
    VIEW_CONTROL(ZUIText, m_seven_item_desc);
    VIEW_CONTROL(ZUIImage, m_seven_get_icon);
    VIEW_CONTROL(ZUIImage, m_seven_mask);
};

// No parameters. It resumes the battle as it closes.
class sign_wnd : public UIAbstract {
public:
    static constexpr int MAX_DAY = 7;

    // Today's claim. Whatever it gives is in the bag, and saved, before anything is shown.
    void OnClickGetBtn();
    void OnInitRewardWnd();
    void OnRefreshBtnText();
    void OnRefreshRewardWnd();
    void OnRefreshWnd() {
        OnRefreshBtnText();
        OnRefreshRewardWnd();
    }
    void OnCloseWnd() { Close(); }

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    v_sign_wnd m_View;
    std::vector<Handle<ComponentBridge>> m_BridgeList;
    std::vector<v_sign_wnd::v_item_cell1> m_CellList;
};

} // namespace spire
