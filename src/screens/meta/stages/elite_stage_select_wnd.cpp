/*
 * Draws elite progress twice over: as a list of all maps and as the stage buttons of the map on
 * show. Both are worked out from the battle's save data and EliteProgress at each redraw; the
 * window itself keeps just the number of maps. A stage button leads to the stage's info window,
 * and the chest button to the item window, whose closing records the claim, saves and redraws.
 * Stages count from 1 and maps from 0, so map m starts at stage k * m + 1.
 */
#include "screens/meta/stages/elite_stage_select_wnd.h"

#include "battle/award/BattleAward.h"
#include "battle/driver/BattleManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "config/TextId.h"
#include "config/rows/t_elitelevelBean.h"
#include "config/rows/t_mapBean.h"
#include "engine/core/Random.h"
#include "framework/save/SaveManager.h"
#include "meta/stages/EliteProgress.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/common/full_window_wnd.h"
#include "screens/meta/stages/NumberedItem.h"
#include "screens/meta/stages/stage_select_wnd.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<elite_stage_select_wnd, v_elite_stage_select_wnd, v_elite_stage_select_wnd::v_stage_button,
                     v_elite_stage_select_wnd::v_ItemPrefab1>
    s_Window;

// The number of stages in one map. It turns stages into map indexes and back throughout this file.
constexpr int k = EliteProgress::kMapStageCount;

// Gives the live save data of the running battle, not a copy, so OnItemWndClose can change it
// through this pointer. It is null without a battle, and the callers check for that.
Save_BattleData* Data() {
    IBattle* battle = BattleManager::GetBattle();
    return battle ? &battle->GetBattleData() : nullptr;
}

// A stage without a config row gives an empty name.
std::string StageName(int stage) {
    const t_elitelevelBeanHF* row = t_elitelevelBeanHF::GetConfig(stage);
    return row ? RenderAPI::GetTextByLanId(row->t_name) : "";
}

std::string MapPicture(int map) {
    return Format("texture/stage/map_{0}.jpg", map);
}

} // namespace

void elite_stage_select_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnElite, Guarded(this, [this] { OnWorldMap(); }));
    // Read once; the list callback uses it as its upper bound and OnUpdateData as the item count.
    m_MapCount = EliteProgress::GetMapCount();
    if (ListView* list = m_View.m_loop_list)
        list->Init(m_MapCount, [this](ListView& maps, int index) { return OnGetMapItem(maps, index); });
}

void elite_stage_select_wnd::OnOpen() {
    AttributionMgr::open_func("精英关卡选择");
    // Set at each opening, because the normal map sits in the same frame. Closing the frame from
    // either map then leaves a running elite battle.
    if (const auto frame = std::dynamic_pointer_cast<full_window_wnd>(GetParentWindow()))
        frame->SetBtnCloseUICall(stage_select_wnd::ReturnToNormalBattle);
    // After a won elite stage the map only shows it: the battle moved the progress on and saved as it was won.
    OnUpdateData();
}

void elite_stage_select_wnd::OnUpdateData() {
    const Save_BattleData* data = Data();
    if (!data)
        return;
    const int shown = EliteProgress::StageOnShow(*data);
    const int first = EliteProgress::GetMapStageStart(shown);
    // Zero-based, to match the button index. With five stages to a map, shown stage 8 gives first
    // 6 and place 2.
    const int place = EliteProgress::GetMapStage(shown) - 1;
    // Past the last stage every button shows won, as while a chest waits.
    const bool completed = data->m_LastEliteAward > 0 || EliteProgress::IsAllDone(*data);

    const UIArray* buttons = m_View.m_stage_array;
    const size_t count = buttons ? buttons->m_Items.size() : 0;
    // For shown stage 8, buttons 0 and 1 are stages 6 and 7 and appear won, button 2 is the
    // current one, and buttons 3 and 4 show just their numbers.
    for (size_t i = 0; i < count; ++i) {
        const Handle<Component>& item = buttons->m_Items[i];
        const int stage = first + static_cast<int>(i);
        const auto button = BindView<v_elite_stage_select_wnd::v_stage_button>(item.Get());
        // A button past the last configured stage is hidden.
        RenderAPI::SetActive(item.Get(), t_elitelevelBeanHF::GetConfig(stage) != nullptr);
        RenderAPI::SetText(button.m_txtStage, std::to_string(i + 1));
        const bool reachable = EliteProgress::IsReachable(*data, stage);
        const bool won = (stage < shown && reachable) || completed;
        // Won excludes current, so while a chest waits or all stages are done no button can start
        // a fight.
        const bool current = !won && static_cast<int>(i) == place && reachable;
        RenderAPI::SetActive(button.m_imgLine, won);
        RenderAPI::SetActive(button.m_txtStage, !won);
        RenderAPI::SetActive(button.m_imgPass, won);
        RenderAPI::SetActive(button.m_btnStage, won || current);
        RenderAPI::SetActive(button.m_imgCurr, current);
        // A won button stays visible but can't be touched; the current one alone opens the info
        // window.
        if (ZUIButton* fight = button.m_btnStage)
            fight->SetInteractable(current);
        if (current) {
            // The handler takes the stage by value, since the loop variable is gone by the time of
            // the click.
            RenderAPI::AddButtonClick(button.m_btnStage, Guarded(this, [this, stage] {
                                          UIManager::OpenWindow("elite_stage_info_wnd", shared_from_this(), {stage});
                                      }));
        }
    }

    RenderAPI::SetGray(m_View.m_btnLastStage, data->m_LastEliteAward <= 0, true);
    // The button is bound even while gray: OnClaimChest checks the chest itself and answers with a
    // tip if none is waiting.
    RenderAPI::AddButtonClick(m_View.m_btnLastStage, Guarded(this, [this, first] { OnClaimChest(first); }));
    RenderAPI::SetText(m_View.m_txtStageWeak, StageName(first));
    RenderAPI::SetTextLan(m_View.m_txtStageWeakValue, TextId::kEliteTickets, data->m_EliteCount);
    if (ListView* list = m_View.m_loop_list)
        list->SetItemCount(m_MapCount);
    // Integer division gives the zero-based map: first stage 6 with five to a map is map 1, and
    // its picture is map_1.
    const int map = first / k;
    SetImage(m_View.m_imgBigIcon, MapPicture(map), Format("map_{0}", map));
}

// The row of the map's first stage speaks for the whole map. The cases are tested in order: locked
// by the normal campaign, locked by the map before, then open.
ListItem* elite_stage_select_wnd::OnGetMapItem(ListView& list, int index) {
    const Save_BattleData* data = Data();
    const t_elitelevelBeanHF* row = t_elitelevelBeanHF::GetConfig(k * index + 1);
    if (!data || !row || index < 0 || index >= m_MapCount)
        return nullptr;
    ListItem* item = NewNumberedItem(list, "ItemPrefab1", index);
    if (!item)
        return nullptr;
    const auto cell = BindView<v_elite_stage_select_wnd::v_ItemPrefab1>(item->GetObject());
    const int shown = EliteProgress::StageOnShow(*data);
    const int mapFirst = k * index + 1;
    const bool allDone = EliteProgress::IsAllDone(*data);
    // The normal stage has to be passed, not just reached: if t_normal_stage is 10, the map is
    // still locked at m_MaxStage 10 and opens at 11.
    if (data->m_MaxStage <= row->t_normal_stage) {
        const t_mapBeanHF* normal = t_mapBeanHF::GetConfig(row->t_normal_stage);
        RenderAPI::SetTextLan(cell.m_txtName, TextId::kEliteNeedsNormalStage,
                              normal ? RenderAPI::GetTextByLanId(normal->t_name) : "", row->t_normal_stage);
        RenderAPI::SetActive(cell.m_imgPass, false);
        RenderAPI::SetActive(cell.m_imgLock, true);
        RenderAPI::SetActive(cell.m_imgCur, false);
    } else if (shown < mapFirst) {
        // Names the map before by its first stage: the map at index 2 starts at stage 11 and asks
        // for the map of stage 6.
        RenderAPI::SetTextLan(cell.m_txtName, TextId::kEliteNeedsMap, StageName(mapFirst - k));
        RenderAPI::SetActive(cell.m_imgCur, false);
        RenderAPI::SetActive(cell.m_imgPass, false);
        RenderAPI::SetActive(cell.m_imgLock, true);
    } else {
        // The map at index 1 holds stages 6 to 10, so it is current at shown stage 8 and complete
        // from 11. The last map has no stage after it to reach, so allDone completes it.
        const bool completed = shown >= mapFirst + k || (allDone && shown >= mapFirst);
        RenderAPI::SetText(cell.m_txtName, StageName(mapFirst));
        RenderAPI::SetActive(cell.m_imgCur, !completed);
        RenderAPI::SetActive(cell.m_imgPass, completed);
        RenderAPI::SetActive(cell.m_imgLock, false);
    }
    SetImage(cell.m_ItemIcon, MapPicture(index), Format("map_{0}", index));
    return item;
}

void elite_stage_select_wnd::OnClaimChest(int firstStage) {
    const Save_BattleData* data = Data();
    const t_elitelevelBeanHF* row = t_elitelevelBeanHF::GetConfig(firstStage);
    // Tested here because the gray chest button still calls this method.
    if (!data || data->m_LastEliteAward <= 0 || !row) {
        tip_wnd::Show(TextId::kEliteChestNotReady);
        return;
    }
    // One draw decides between the two award columns: a value up to GetDaojuDiaoLuo takes
    // t_award_tech_2, a higher one t_award.
    const bool better = Random::Game().Value() <= KeJiBuffManager::GetDaojuDiaoLuo();
    const std::string award =
        BattleAward::GetAwardString(better ? row->t_award_tech_2 : row->t_award, data->m_EliteStage);
    // The chest of the map's fifth stage.
    const t_elitelevelBeanHF* last = t_elitelevelBeanHF::GetConfig(firstStage + k - 1);
    // The picture comes from the map's last stage, 10 for a first stage of 6, or from the first
    // stage if that row is missing. The chest is not marked as claimed here; the callback does
    // that when the item window closes.
    UIManager::OpenWindow(
        "item_get_wnd", shared_from_this(),
        {last ? last->t_boss_award : row->t_boss_award, award, Action(Guarded(this, [this] { OnItemWndClose(); }))});
}

void elite_stage_select_wnd::OnItemWndClose() {
    // The claim is recorded before the save, so that the save contains it.
    if (Save_BattleData* data = Data()) {
        EliteProgress::OnChestClaimed(*data);
        SaveManager::GetInstance().SaveDataManual();
    }
    // The number of maps is the same after a claim, so the count passes through zero here and
    // OnUpdateData sets it back, with the new progress in place.
    if (ListView* list = m_View.m_loop_list)
        list->SetItemCount(0);
    OnUpdateData();
    tip_wnd::Show(TextId::kEliteChestClaimed);
}

// The normal map opens under this window's parent, not under this window, so it takes this one's
// place in the frame and survives the Close below.
void elite_stage_select_wnd::OnWorldMap() {
    UIManager::OpenWindow("stage_select_wnd", GetParentWindow());
    Close();
}

} // namespace spire
