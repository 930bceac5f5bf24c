// The daily tasks and the achievements, each claimed with a touch, or all at once.
#pragma once

#include "engine/ui/controls/Slider.h"
#include "engine/ui/scroll/ListView.h"
#include "meta/tasks/TaskManager.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_dialy_wnd : v_base_wnd {
    // The cells of both lists show the same controls.
    struct v_ItemPrefab : v_base_wnd {
        VIEW_CONTROL(ZUIImage, m_lingqu_icon);
        VIEW_CONTROL(ZUIText, m_yilingqu_txt);
        VIEW_CONTROL(ZUIText, m_task_desc);
        VIEW_CONTROL(Slider, m_progress);
        VIEW_CONTROL(ZUIImage, m_click_image);
        VIEW_CONTROL(ZUIText, m_progress_text);
        VIEW_CONTROL(ZUIRawImage, m_Item_icon);
        VIEW_CONTROL(ZUIImage, m_item_back);
        VIEW_CONTROL(ZUIText, m_item_cnt_text);
    };
    struct v_ItemPrefab1 : v_ItemPrefab {};
    struct v_ItemPrefab2 : v_ItemPrefab {};

    VIEW_CONTROL(ZUIButton, m_close_btn);
    VIEW_CONTROL(ZUIButton, m_getall_btn);
    VIEW_CONTROL(ZUIText, m_get_btn_text);
    VIEW_CONTROL(ListView, m_dialy_loop_list);
    VIEW_CONTROL(ListView, m_achivement_loop_list);
    VIEW_CONTROL(ComponentBridge, m_ItemPrefab1);
    VIEW_CONTROL(ZUIText, m_diamond_text);
    VIEW_CONTROL(ZUIText, m_piecies_text);
    VIEW_CONTROL(ZUIText, m_money_text);
};

// No parameters. It resumes the battle as it closes.
class dialy_wnd : public UIAbstract {
public:
    void OnCloseWnd() { Close(); }
    void OnGetAllReward();
    void OnRefreshGetAllBtn();
    // Both lists as the tasks are now.
    void OnNewDay();
    void OnRefreshMoneyWnd(int type, int id, int cfgId, int changed);

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    ListItem* OnItemByIndex(ListView& list, int index, TaskManager::TASK_TYPE type);
    void OnRefreshCell(int taskId, const v_dialy_wnd::v_ItemPrefab& cell);
    void OnClaim(TaskManager::TASK_TYPE type, int index);
    // Fetches the tasks of the list anew, and shows them from the start.
    void Reload(ListView* list, TaskManager::TASK_TYPE type);
    static ListView* ListOf(const v_dialy_wnd& view, TaskManager::TASK_TYPE type);
    void RefreshMenuDots();

    v_dialy_wnd m_View;
};

} // namespace spire
