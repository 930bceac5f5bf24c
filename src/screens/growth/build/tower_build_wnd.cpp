/*
 * Runs two upgrade windows, one for the tower build level and one for the number of build
 * positions, on one shared template. A BuildStep holds what differs as data, and the derived
 * classes supply the cap, the cost, the effect text and the follow-up. OnOpen finds the save and
 * draws through OnMoneyChangeed, which also gives the button its handler. A press goes to Step,
 * which pays, raises the value and sends OnItemChange, and that brings the window back to
 * OnMoneyChangeed for the next price.
 */
#include "screens/growth/build/tower_build_wnd.h"

#include "assets/sound/AudioManager.h"
#include "battle/driver/BattleManager.h"
#include "battle/placement/PlacementManager.h"
#include "battle/towers/Tower.h"
#include "config/TextId.h"
#include "framework/events/EventHF.h"
#include "player/BagManager.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/growth/cells/ItemLooks.h"
#include "screens/growth/tower/GrowthSounds.h"
#include "screens/tutorial/GuideSteps.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITools.h"

namespace spire {
namespace {

const RegisterWindow<tower_build_level_wnd, v_tower_build_level_wnd> s_LevelWindow;
const RegisterWindow<tower_build_pos_wnd, v_tower_build_pos_wnd> s_PositionWindow;

// The pointer to member names the saved field that this window raises, so the shared code can read
// and increase it without knowing which one it is.
const BuildStep kLevelStep{"建造等级培养",
                           ItemId::kBuildLevelMaterial,
                           ItemType::p炮塔建造等级,
                           TextId::kBuildLevelMax,
                           TextId::kBuildLevelAtCap,
                           TextId::kBuildLevelRaised,
                           &Save_TowerResearch::m_TowerBuildLevel,
                           402};

const BuildStep kPositionStep{"放置数培养",
                              ItemId::kBuildPositionMaterial,
                              ItemType::p炮塔建造位置,
                              TextId::kBuildPositionsMax,
                              TextId::kBuildPositionsAtCap,
                              TextId::kBuildPositionsRaised,
                              &Save_TowerResearch::m_IdleAreaCount};

} // namespace

template <class View>
void tower_build_wnd<View>::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { this->Close(); });
}

template <class View>
void tower_build_wnd<View>::OnOpen() {
    AttributionMgr::open_func(m_Step.m_AnalyticsName);
    save_all* save = BattleManager::GetSave();
    // Points into the save and owns nothing, so it is fetched again at each opening. Without a
    // save the window closes before it subscribes to anything; without a config row only the title
    // and the icon are left out.
    m_Info = save ? &save->m_TowerResearch : nullptr;
    m_Cfg = t_itemBeanHF::GetConfig(m_Step.m_Material);
    if (!m_Info) {
        this->Close();
        return;
    }
    RenderAPI::GRenderEvent().OnItemChange.Add(this, &tower_build_wnd::OnMoneyChangeed);
    if (m_Cfg) {
        RenderAPI::SetTextLan(m_View.m_imgTitle, m_Cfg->t_name);
        ItemLooks::SetIcon(*this, m_View.m_imgHead, m_Cfg->t_icon);
    }
    OnMoneyChangeed(0, 0, 0, 0);
    // Must follow the refresh above, which decides whether the button is visible. If the guide
    // cannot point at the button and the button is hidden, as when the player cannot pay, the
    // guide group is ended.
    if (m_Step.m_GuideStep != 0 && !GuideSteps::PointAtShown(m_Step.m_GuideStep, m_View.m_btnUpStar, false) &&
        m_View.m_btnUpStar && !m_View.m_btnUpStar->GetObject().IsActive())
        GuideSteps::EndGroupOf(m_Step.m_GuideStep);
}

template <class View>
void tower_build_wnd<View>::OnClose() {
    RenderAPI::GRenderEvent().OnItemChange.Remove(this, &tower_build_wnd::OnMoneyChangeed);
}

template <class View>
void tower_build_wnd<View>::OnMoneyChangeed(int, int, int, int) {
    if (!m_Info)
        return;
    const BagManager::Item material = BagManager::GetItemByCfgId(m_Step.m_MaterialKind, m_Step.m_Material);
    const int have = material ? material->m_Count : 0;
    const bool atCap = AtCap();
    RenderAPI::SetActive(m_View.m_btnFull, atCap);
    if (!atCap) {
        const BuildStepCost cost = Cost();
        const int price = TowerGrowUpManager::GetInstance().GetSupplyUse(cost.m_Supplies);
        const int64_t supplies = BagManager::GetSupply();
        UITools::SetUseItemCount(m_View.m_txtProTower, have, cost.m_Materials, true, true);
        UITools::SetUseItemCount(m_View.m_txtTowerCount, have, cost.m_Materials, true, true);
        UITools::SetUseItemCount(m_View.m_txtMoneyCount, supplies, price, true, false);
        // Both must suffice: with 5 of 4 materials but 900 supplies against a price of 1000, the
        // button is hidden and the shortage text shown.
        const bool affordable = have >= cost.m_Materials && supplies >= price;
        RenderAPI::SetActive(m_View.m_btnUpStar, affordable);
        RenderAPI::SetActive(m_View.m_txtShort, !affordable);
        // The handler keeps the value that its price was worked out for: made at 3, it does
        // nothing once the value is 4.
        RenderAPI::AddButtonClick(m_View.m_btnUpStar,
                                  [this, need = cost.m_Materials, price, value = m_Info->*m_Step.m_Value] {
                                      // A tap that a refresh has overtaken pays nothing.
                                      if (m_Info && m_Info->*m_Step.m_Value == value)
                                          Step(need, price);
                                  });
        if (ZUIProgress* bar = m_View.m_proTower)
            bar->m_Percent = ItemLooks::Share(have, cost.m_Materials);
    } else {
        for (Text* text : {m_View.m_txtProTower.Get(), m_View.m_txtTowerCount.Get(), m_View.m_txtMoneyCount.Get()})
            RenderAPI::SetTextLan(text, m_Step.m_AtCapText);
        // At the cap the button stays visible, but a press only shows a tip and pays nothing.
        RenderAPI::SetActive(m_View.m_btnUpStar, true);
        RenderAPI::SetActive(m_View.m_txtShort, false);
        RenderAPI::AddButtonClick(m_View.m_btnUpStar, [tip = m_Step.m_AtCapTip] { tip_wnd::Show(tip); });
        if (ZUIProgress* bar = m_View.m_proTower)
            bar->m_Percent = 1;
    }
    RenderAPI::SetText(m_View.m_txtStarLevel, std::to_string(m_Info->*m_Step.m_Value));
    ShowEffect();
}

// Checks the material and the supplies again at the moment of the press, since either may have
// dropped since the price was drawn. All tests come before the first deduction, so a refusal
// changes nothing.
template <class View>
void tower_build_wnd<View>::Step(int need, int price) {
    save_all* save = BattleManager::GetSave();
    const BagManager::Item material = BagManager::GetItemByCfgId(m_Step.m_MaterialKind, m_Step.m_Material);
    if (!save || !material || material->m_Count < need || save->m_BattleData.m_Supplies < price)
        return;
    BagManager::SubItem(m_Step.m_MaterialKind, material->m_ItemId, need);
    save->m_BattleData.m_Supplies -= price;
    // Raised before OnItemChange goes out, because the refresh that the event sets off reads this
    // value for the level, the cap and the next cost.
    m_Info->*m_Step.m_Value += 1;
    RenderAPI::GRenderEvent().OnItemChange(static_cast<int>(ItemType::b补给), 0, ItemId::kSupplies, -price);
    EventHF::GetInstance().OnTowerInfoChange(0, 0);
    tip_wnd::Show(m_Step.m_RaisedTip);
    AfterStep();
}

// The template's methods are defined in this source file and not in a header, so each view needs
// its instantiation here; a third window would need another line.
template class tower_build_wnd<v_tower_build_level_wnd>;
template class tower_build_wnd<v_tower_build_pos_wnd>;

tower_build_level_wnd::tower_build_level_wnd() : tower_build_wnd(kLevelStep) {}

// Uses >=, so a saved level already above the maximum also counts as capped.
bool tower_build_level_wnd::AtCap() const {
    return m_Info->m_TowerBuildLevel >= Tower::GetBuildTowerMaxLevel();
}

// Priced by the level held now: the step from 3 to 4 asks for the cost at 3.
BuildStepCost tower_build_level_wnd::Cost() const {
    return TowerGrowUpManager::GetBuildTowerLevelCost(m_Info->m_TowerBuildLevel);
}

void tower_build_level_wnd::ShowEffect() {
    RenderAPI::SetTextLan(m_View.m_txtBuildLevel, TextId::kBuildLevelEffect, m_Info->m_TowerBuildLevel);
}

void tower_build_level_wnd::AfterStep() {
    // Only sets a flag; the towers are not updated within this call.
    TowerGrowUpManager::GetInstance().m_NeedUpdateTowers = true;
    AudioManager::GetInstance().Play2D(GrowthSounds::kGrow);
}

tower_build_pos_wnd::tower_build_pos_wnd() : tower_build_wnd(kPositionStep) {}

// Takes the count from PlacementManager, while Cost reads the saved m_IdleAreaCount.
bool tower_build_pos_wnd::AtCap() const {
    return PlacementManager::GetIdleAreaCount() >= TowerGrowUpManager::GetBuildTowerMaxPos();
}

BuildStepCost tower_build_pos_wnd::Cost() const {
    return TowerGrowUpManager::GetBuildTowerPosCost(m_Info->m_IdleAreaCount);
}

void tower_build_pos_wnd::ShowEffect() {
    RenderAPI::SetTextLan(m_View.m_txtBuildLevel, TextId::kBuildPositionsEffect,
                          PlacementManager::GetIdleAreaCount() - 1);
}

// Runs after the count has been raised and saved. With no current placement manager or no idle
// areas, the sound is all that happens here.
void tower_build_pos_wnd::AfterStep() {
    AudioManager::GetInstance().Play2D(GrowthSounds::kGrow);
    PlacementManager* placement = PlacementManager::Current();
    const auto* areas = placement ? placement->GetPlacementAreas(PlacementArea::PlacementType::IdleArea) : nullptr;
    if (!areas)
        return;
    for (const auto& area : *areas) {
        // One step updates one area, the first in the list that is not yet active, and the return
        // keeps the rest closed for later steps.
        if (area && !area->m_Active) {
            placement->UpdateAreaState(area.Get());
            return;
        }
    }
}

} // namespace spire
