/*
 * Fills the tower card and the two build cards with a held amount, a cost, a progress bar and an
 * arrow for an affordable step. What is held is the bag's count plus the amount being received,
 * and supplies come from the running battle. Both build cards go through one helper and differ in
 * the material, step, cost and cap passed to it. Cells may lack a progress bar, so it is tested
 * before each use.
 */
#include "screens/growth/cells/TowerItemCtrl.h"

#include "battle/driver/BattleManager.h"
#include "battle/placement/PlacementManager.h"
#include "battle/towers/Tower.h"
#include "config/Items.h"
#include "config/TextId.h"
#include "config/rows/t_itemBean.h"
#include "config/rows/t_towerUpBean.h"
#include "engine/ui/canvas/TransparencyGroup.h"
#include "growth/TowerGrowUpManager.h"
#include "player/BagManager.h"
#include "screens/growth/cells/ItemLooks.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UITools.h"

namespace spire {
namespace {

const RegisterViews<v_TowerItem, v_build_item> s_Views;

// Without a battle this is 0, so a step that costs supplies shows no arrow.
int64_t Supplies() {
    IBattle* battle = BattleManager::GetBattle();
    return battle ? battle->GetBattleData().m_Supplies : 0;
}

// The animation is started only for an arrow that has just been made active.
void ShowArrow(Image* arrow, bool show) {
    RenderAPI::SetActive(arrow, show);
    if (show)
        RenderAPI::PlayAnimation(arrow, "arrow_up");
}

// The two build cells differ in their material, their step and the cost of one.
// The arrow compares with the cost before the tech cut.
void SetBuildCell(UIAbstract& win, const v_build_item& cell, Action clickCall, int count, int material, int step,
                  BuildStepCost cost, bool atTop, const std::string& countText) {
    RenderAPI::SetText(cell.m_txtCount, countText);
    const t_itemBeanHF* item = t_itemBeanHF::GetConfig(material);
    if (item) {
        RenderAPI::SetTextLan(cell.m_txtName, item->t_name);
        ItemLooks::SetIcon(win, cell.m_imgTowerIcon, item->t_icon);
    }
    RenderAPI::SetText(cell.m_txtStar, std::to_string(step));
    // A negative `count` adds nothing: with 5 in the bag, a count of 3 gives 8 and a count of -1
    // leaves 5.
    const int held = BagManager::GetItemCount(material) + std::max(count, 0);
    // At the cap the cost is not read at all, so it need not be meaningful there.
    if (atTop) {
        RenderAPI::SetActive(cell.m_imgFull, true);
        RenderAPI::SetActive(cell.m_imgUp, false);
        RenderAPI::SetText(cell.m_txtProgress, "MAX");
        if (ZUIProgress* bar = cell.m_proTowers)
            bar->m_Percent = 1;
    } else {
        RenderAPI::SetActive(cell.m_imgFull, false);
        RenderAPI::SetText(cell.m_txtProgress, Format("{0}/{1}", held, cost.m_Materials));
        if (ZUIProgress* bar = cell.m_proTowers)
            bar->m_Percent = ItemLooks::Share(held, cost.m_Materials);
        // The arrow needs both the materials and the supplies, while the bar and the text follow
        // the materials alone.
        ShowArrow(cell.m_imgUp, held >= cost.m_Materials && Supplies() >= cost.m_Supplies);
    }
    RenderAPI::AddButtonClick(cell.m_btnItem, std::move(clickCall));
}

} // namespace

void TowerItemCtrl::SetInfo(UIAbstract& win, const v_TowerItem& cell, const t_towerBeanHF& cfg,
                            const Save_TowerLevelInfo* info, Action clickCall, int count) {
    const int held = BagManager::GetItemCount(cfg.t_id) + std::max(count, 0);
    RenderAPI::SetText(cell.m_txtCount, ItemLooks::CountText(count));
    RenderAPI::SetActive(cell.m_imgFull, false);
    ItemLooks::SetIcon(win, cell.m_imgTowerIcon, cfg.t_icon);
    ItemLooks::SetQuality(win, cell.m_imgTowerQuality, cfg.t_quality);
    // The group is optional: a cell without it simply isn't dimmed when the tower is not owned.
    auto* group = cell.m_Bridge ? cell.m_Bridge->GetObject().GetComponent<TransparencyGroup>() : nullptr;
    if (info) {
        RenderAPI::SetText(cell.m_txtStar, std::to_string(info->m_Star));
        // The row's key joins tower id and star: id 12 at star 3 gives 1203. This keeps rows apart
        // only while stars stay below 100.
        const t_towerUpBeanHF* up = t_towerUpBeanHF::GetConfig(cfg.t_id * 100 + info->m_Star);
        // Tested before the row, so a tower at full star needs no upgrade row for its next step.
        if (info->m_Star >= cfg.t_full_star) {
            RenderAPI::SetTextLan(cell.m_txtProgress, TextId::kCardAtFullStar);
            if (ZUIProgress* bar = cell.m_proTowers)
                bar->m_Percent = 1;
            ShowArrow(cell.m_imgUp, false);
            RenderAPI::SetActive(cell.m_imgFull, true);
        } else if (up) {
            UITools::SetUseItemCount(cell.m_txtProgress, held, up->t_tower_use, false, true);
            if (ZUIProgress* bar = cell.m_proTowers)
                bar->m_Percent = ItemLooks::Share(held, up->t_tower_use);
            ShowArrow(cell.m_imgUp, held >= up->t_tower_use && Supplies() >= up->t_tower_money);
        } else {
            ShowArrow(cell.m_imgUp, false);
        }
        RenderAPI::SetActive(cell.m_imgChoose, info->m_Active == 1);
        if (group)
            group->m_Alpha = 1;
    } else {
        // A tower that is not owned shows the bare number held instead of a share of a cost, with
        // an empty bar, no arrow and a half transparent card.
        RenderAPI::SetText(cell.m_txtStar, "0");
        RenderAPI::SetText(cell.m_txtProgress, std::to_string(held));
        if (ZUIProgress* bar = cell.m_proTowers)
            bar->m_Percent = 0;
        RenderAPI::SetActive(cell.m_imgChoose, false);
        ShowArrow(cell.m_imgUp, false);
        if (group)
            group->m_Alpha = 0.5f;
    }
    RenderAPI::AddButtonClick(cell.m_btnItem, std::move(clickCall));
    RenderAPI::SetTextLan(cell.m_txtName, cfg.t_name);
}

// Without a save the level counts as 0, and the card shows the cost of the first step. The amount
// received is written in the "x3" form.
void TowerItemCtrl::SetBuildItemLevel(UIAbstract& win, const v_build_item& cell, Action clickCall, int count) {
    const save_all* save = BattleManager::GetSave();
    const int level = save ? save->m_TowerResearch.m_TowerBuildLevel : 0;
    SetBuildCell(win, cell, std::move(clickCall), count, ItemId::kBuildLevelMaterial, level,
                 TowerGrowUpManager::GetBuildTowerLevelCost(level), level >= Tower::GetBuildTowerMaxLevel(),
                 ItemLooks::CountText(count));
}

// The number shown and the cost come from the save's count, while the cap is tested on the count
// that PlacementManager gives. The amount received is written as a plain number, "3" and not "x3".
void TowerItemCtrl::SetAreaItem(UIAbstract& win, const v_build_item& cell, Action clickCall, int count) {
    const save_all* save = BattleManager::GetSave();
    const int areas = save ? save->m_TowerResearch.m_IdleAreaCount : 0;
    SetBuildCell(win, cell, std::move(clickCall), count, ItemId::kBuildPositionMaterial, areas,
                 TowerGrowUpManager::GetBuildTowerPosCost(areas),
                 PlacementManager::GetIdleAreaCount() >= TowerGrowUpManager::GetBuildTowerMaxPos(),
                 count > 0 ? std::to_string(count) : "");
}

} // namespace spire
