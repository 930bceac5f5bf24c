/*
 * Fills two lists with task ids and pays out finished tasks, one at a time or all together. Each
 * list carries its own ids in `m_UserData`: Reload stores them and sets the item count, and the
 * list then asks OnItemByIndex for the cells it shows. A touch on a cell ends in OnClaim, the
 * button in OnGetAllReward, and both reload afterwards so that cells, dots and button match the
 * new state. What OnOpen subscribes to, OnClose must remove.
 */
#include "screens/meta/tasks/dialy_wnd.h"

#include "assets/sound/AudioManager.h"
#include "battle/driver/BattleManager.h"
#include "config/rows/t_itemBean.h"
#include "config/rows/t_taskBean.h"
#include "engine/core/Strings.h"
#include "engine/ui/events/PointerListener.h"
#include "framework/events/EventHF.h"
#include "meta/rewards/MetaSounds.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/battle/more/battle_more_wnd.h"
#include "screens/growth/cells/ItemLooks.h"
#include "screens/meta/rewards/reward_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITools.h"

namespace spire {
namespace {

using TaskType = TaskManager::TASK_TYPE;

const RegisterWindow<dialy_wnd, v_dialy_wnd, v_dialy_wnd::v_ItemPrefab1, v_dialy_wnd::v_ItemPrefab2> s_Window;

const std::string kTaskAtlas = "texture_set/task.jpg";

// The pointer form of any_cast yields null instead of throwing, so a list whose data is unset or
// of another type reads as empty. The result is a copy and stays valid when Reload replaces the
// stored ids.
std::vector<int> Ids(const ListView& list) {
    const auto* ids = std::any_cast<std::vector<int>>(&list.m_UserData);
    return ids ? *ids : std::vector<int>{};
}

} // namespace

// Every type but DIALY maps to the achievement list. The result can be null when the view has no
// such control, which is why the callers test it.
ListView* dialy_wnd::ListOf(const v_dialy_wnd& view, TaskType type) {
    return type == TaskType::DIALY ? view.m_dialy_loop_list : view.m_achivement_loop_list;
}

void dialy_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_close_btn, Guarded(this, [this] { OnCloseWnd(); }));
    RenderAPI::AddButtonClick(m_View.m_getall_btn, Guarded(this, [this] { OnGetAllReward(); }));
    for (const TaskType type : {TaskType::DIALY, TaskType::ACHIVE}) {
        ListView* list = ListOf(m_View, type);
        if (!list)
            continue;
        // Empty until the opening, which fills both lists.
        list->m_UserData = std::vector<int>{};
        // The list belongs to the window's template, so it goes before the window does.
        list->Init(0, [this, type](ListView& shown, int index) { return OnItemByIndex(shown, index, type); });
    }
}

void dialy_wnd::OnOpen() {
    AttributionMgr::open_func("日常");
    RenderAPI::GRenderEvent().OnItemChange.Add(this, &dialy_wnd::OnRefreshMoneyWnd);
    // The handler ignores its four arguments, so zeros serve to fill the texts at opening, before
    // any change is reported.
    OnRefreshMoneyWnd(0, 0, 0, 0);
    // Tasks move on while the window is parked, so a reopening shows them as they are now; a day that turns while
    // it is open brings the new day's tasks at once.
    OnNewDay();
    EventHF::GetInstance().OnNewDay.Add(this, &dialy_wnd::OnNewDay);
}

void dialy_wnd::OnNewDay() {
    for (const TaskType type : {TaskType::DIALY, TaskType::ACHIVE})
        Reload(ListOf(m_View, type), type);
    OnRefreshGetAllBtn();
}

void dialy_wnd::OnClose() {
    // Both removals name the same object and method as the Add calls in OnOpen; a handler added
    // there needs its counterpart here, or reopening would subscribe it again.
    EventHF::GetInstance().OnNewDay.Remove(this, &dialy_wnd::OnNewDay);
    RenderAPI::GRenderEvent().OnItemChange.Remove(this, &dialy_wnd::OnRefreshMoneyWnd);
    BattleManager::Play();
}

// The parameters are there only to fit the event: both amounts are read afresh from the battle.
// Without a battle the texts keep what they last showed.
void dialy_wnd::OnRefreshMoneyWnd(int, int, int, int) {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return;
    RenderAPI::SetText(m_View.m_diamond_text, RenderAPI::ToLargeNum(battle->GetBattleData().m_Diamond));
    RenderAPI::SetText(m_View.m_piecies_text, RenderAPI::ToLargeNum(battle->GetBattleData().m_Supplies));
}

void dialy_wnd::OnRefreshGetAllBtn() {
    // One flag drives both the touch and the grey look, so the button cannot look available while
    // it refuses clicks.
    const bool any = TaskManager::IsShowRed();
    if (ZUIButton* button = m_View.m_getall_btn) {
        button->SetInteractable(any);
        RenderAPI::SetGray(button, !any, true);
    }
}

ListItem* dialy_wnd::OnItemByIndex(ListView& list, int index, TaskType type) {
    const std::vector<int> ids = Ids(list);
    if (index < 0 || index >= static_cast<int>(ids.size()))
        return nullptr;
    // The two templates differ by list, but both are bound below as their shared base, so one
    // OnRefreshCell serves them.
    ListItem* item = list.NewItem(type == TaskType::DIALY ? "ItemPrefab1" : "ItemPrefab2");
    if (!item)
        return nullptr;
    // Bound every time: a recycled item may have shown another index before.
    const auto cell = BindView<v_dialy_wnd::v_ItemPrefab>(item);
    if (ZUIImage* touch = cell.m_click_image) {
        PointerListener& listener = PointerListener::Get(touch->GetObject());
        // The handler keeps the index, not the task id; OnClaim looks the id up when the touch
        // comes. A release that ends a drag is taken as scrolling and claims nothing.
        listener.SetReleaseHandler(Guarded(this, [this, type, index, &listener] {
            if (!listener.IsDrag())
                OnClaim(type, index);
        }));
    }
    OnRefreshCell(ids[static_cast<size_t>(index)], cell);
    return item;
}

void dialy_wnd::OnRefreshCell(int taskId, const v_dialy_wnd::v_ItemPrefab& cell) {
    const std::shared_ptr<Save_TaskData> task = TaskManager::GetTaskData(taskId);
    const t_taskBeanHF* row = t_taskBeanHF::GetConfig(taskId);
    // Leaves the cell untouched when the task has no saved state or no row, so nothing below needs
    // to test either again.
    if (!task || !row)
        return;
    const int goal = TaskManager::GetTotalProgressById(taskId);
    // Progress can run past the goal: 7 of 5 is shown as 5/5.
    const int shown = std::min(task->m_Progress, goal);
    if (Slider* progress = cell.m_progress) {
        // A goal of 0 would give the bar an empty range. It gets a maximum of 1 and a value of 1
        // instead, so it stands full while the text reads 0/0.
        progress->SetMaxValue(static_cast<float>(std::max(goal, 1)));
        progress->SetValue(static_cast<float>(goal > 0 ? shown : 1), false);
    }
    RenderAPI::SetText(cell.m_progress_text, Format("{0}/{1}", shown, goal));
    RenderAPI::SetText(cell.m_item_cnt_text, UITools::TimesText(row->t_reward_num));
    if (const t_itemBeanHF* reward = t_itemBeanHF::GetConfig(row->t_reward_id))
        ItemLooks::SetIcon(*this, cell.m_Item_icon, reward->t_icon);
    const bool finished = TaskManager::IsFinish(taskId);
    RenderAPI::SetActive(cell.m_lingqu_icon, finished && !task->m_bGet);
    RenderAPI::SetTextLan(cell.m_task_desc, row->t_desc);
    RenderAPI::SetActive(cell.m_yilingqu_txt, task->m_bGet);
    // Claimed is tested first, since a claimed task may still count as finished: claimed gives
    // back3, finished but unclaimed back2, the rest back1.
    const char* back = task->m_bGet ? "back3" : finished ? "back2" : "back1";
    SetImage(cell.m_item_back, kTaskAtlas, back, false);
}

// The index is checked again because the list may have been reloaded, and become shorter, since
// the cell was bound.
void dialy_wnd::OnClaim(TaskType type, int index) {
    ListView* list = ListOf(m_View, type);
    const std::vector<int> ids = list ? Ids(*list) : std::vector<int>{};
    if (index < 0 || index >= static_cast<int>(ids.size()))
        return;
    TaskManager::Rewards rewards;
    bool replaced = false;
    // Only a granted reward plays the sound and opens the reward window. The refresh below runs
    // either way, so a refused claim still brings the list up to date.
    if (TaskManager::GetReward(ids[static_cast<size_t>(index)], replaced, rewards)) {
        AudioManager::GetInstance().Play2D(MetaSounds::kClaim);
        UIManager::OpenWindowEX<reward_wnd>(shared_from_this(), {rewards});
    }
    Reload(list, type);
    RefreshMenuDots();
    OnRefreshGetAllBtn();
}

void dialy_wnd::OnGetAllReward() {
    TaskManager::Rewards rewards;
    TaskManager::GetAllReward(rewards);
    if (!rewards.empty()) {
        AudioManager::GetInstance().Play2D(MetaSounds::kClaim);
        UIManager::OpenWindowEX<reward_wnd>(shared_from_this(), {rewards});
    }
    Reload(ListOf(m_View, TaskType::ACHIVE), TaskType::ACHIVE);
    Reload(ListOf(m_View, TaskType::DIALY), TaskType::DIALY);
    RefreshMenuDots();
    OnRefreshGetAllBtn();
}

// The ids must be stored before the count is set: setting it makes the list ask for cells, and
// OnItemByIndex reads the ids from `m_UserData`.
void dialy_wnd::Reload(ListView* list, TaskType type) {
    if (!list)
        return;
    list->m_UserData = TaskManager::GetTaskListByType(type);
    // Which fills the items in sight anew.
    list->SetItemCount(static_cast<int>(Ids(*list).size()));
}

void dialy_wnd::RefreshMenuDots() {
    battle_more_wnd::GetInstanceAndCreate()->RefreshDialyRed();
}

} // namespace spire
