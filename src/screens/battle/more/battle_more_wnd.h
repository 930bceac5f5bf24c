// The more menu over the battle: the ranking, the collection, the sign-in, the daily tasks and the settings.
#pragma once

#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_battle_more_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIImage, m_bg);
    VIEW_CONTROL(ZUIButton, m_set_btn);
    VIEW_CONTROL(ZUIButton, m_sign_btn);
    VIEW_CONTROL(ZUIButton, m_dialy_btn);
    VIEW_CONTROL(ZUIButton, m_collect_btn);
    VIEW_CONTROL(ZUIButton, m_rank_btn);
    // Releasing a touch on it closes the menu.
    VIEW_CONTROL(ZUIImage, m_mask_image);
    VIEW_CONTROL(ZUIImage, m_collect_red);
    VIEW_CONTROL(ZUIImage, m_dialy_red);
    VIEW_CONTROL(ZUIImage, m_sign_red);
};

// No parameters. The windows that it opens resume the battle as they close, and refresh its dots.
class battle_more_wnd : public UIAbstract {
public:
    // The open menu, or a newly opened one: a refresh of a dot opens a closed menu.
    static std::shared_ptr<battle_more_wnd> GetInstanceAndCreate();
    // The daily tasks' mark or the sign-in's.
    static bool IsShowRed();

    // Each also refreshes the right panel's mark.
    void RefreshDialyRed();
    void RefreshSignRed();
    // The collection's mark is never shown.
    void RefreshCollectRed() {}
    void UpdateOpenFunc();
    void OnCloseWnd();

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    void OnRank();
    void OnFuncOpen(int) { UpdateOpenFunc(); }

    v_battle_more_wnd m_View;
    static inline std::weak_ptr<battle_more_wnd> instance;
};

} // namespace spire
