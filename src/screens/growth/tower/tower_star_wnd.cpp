/*
 * Runs three windows around growing a tower by stars: one shows an owned tower with its prices,
 * bonuses and stats, one shows the result of a star-up, and one lists the mastery lines of a tower
 * type. The star window redraws everything in one pass from the shared record, the bag and the
 * config tables. A star-up checks both prices, takes them, raises the star in that record and only
 * then raises its events, so the redraw and the result window read the new star. The first two
 * windows close themselves when no record or config row is found.
 */
#include "screens/growth/tower/tower_star_wnd.h"

#include "assets/sound/AudioManager.h"
#include "battle/driver/BattleManager.h"
#include "battle/towers/Tower.h"
#include "config/TextId.h"
#include "config/rows/t_towerMasterBean.h"
#include "config/rows/t_towerUpBean.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/events/EventHF.h"
#include "framework/util/NumberExtension.h"
#include "framework/util/Tool.h"
#include "growth/TowerGrowUpManager.h"
#include "meta/tasks/TaskManager.h"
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

const RegisterWindow<tower_star_wnd, v_tower_star_wnd> s_StarWindow;
const RegisterWindow<tower_star_up_wnd, v_tower_star_up_wnd> s_StarUpWindow;
const RegisterWindow<tower_master_wnd, v_tower_master_wnd, v_tower_master_wnd::v_master_line> s_MasterWindow;

// The bonuses that stars open, each from its star on.
struct StarBonus {
    int m_Star;
    int m_Name;
    int t_towerBeanHF::*m_Value;
};

// Row i fills the i-th text, number and lock image in Refresh, whose arrays hold five controls
// each. A sixth row would need a sixth entry in all three, or the loop would read past their ends.
// A tower at star 12 has the first two rows open and the last three locked.
constexpr StarBonus kStarBonuses[] = {
    {5, TextId::kStarBonusAttack, &t_towerBeanHF::t_unlock_attr5},
    {10, TextId::kStarBonusSpeed, &t_towerBeanHF::t_unlock_attr10},
    {15, TextId::kStarBonusRange, &t_towerBeanHF::t_unlock_attr15},
    {20, TextId::kStarBonusCritical, &t_towerBeanHF::t_unlock_attr20},
    {30, TextId::kStarBonusFinalAttack, &t_towerBeanHF::t_unlock_attr30},
};

void SetBar(ZUIProgress* bar, float value) {
    if (bar)
        bar->m_Percent = value;
}

// The record of the parameter; without one, as the gallery opens it, the first tower owned.
std::shared_ptr<Save_TowerLevelInfo> RecordOf(const std::shared_ptr<Save_TowerLevelInfo>& given) {
    if (given)
        return given;
    const save_all* save = BattleManager::GetSave();
    // Null means there is no save or no tower is owned; both callers then close, as they do for a
    // missing config row.
    if (!save || save->m_CardData.m_TowerLevelInfo.empty())
        return nullptr;
    return save->m_CardData.m_TowerLevelInfo.begin()->second;
}

} // namespace

void tower_star_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { Close(); });
}

void tower_star_wnd::OnOpen() {
    AttributionMgr::open_func("防御塔星级培养");
    m_Info = RecordOf(Param<std::shared_ptr<Save_TowerLevelInfo>>(0));
    // m_Cfg is null both without a record and when the tables lack the record's tower, so one
    // check covers both; the log shows 0 for the first case.
    m_Cfg = m_Info ? t_towerBeanHF::GetConfig(m_Info->m_CfgId) : nullptr;
    if (!m_Cfg) {
        // A tower of the save that the tables no longer know; it stays in the save.
        Log::Error("tower_star_wnd: t_towerBean has no tower {0}", m_Info ? m_Info->m_CfgId : 0);
        Close();
        return;
    }
    // From here on, a change of cards or supplies redraws the prices, including the change that
    // StarUp itself raises.
    RenderAPI::GRenderEvent().OnItemChange.Add(this, &tower_star_wnd::OnMoneyChangeed);
    RenderAPI::SetTextLan(m_View.m_imgTitle, m_Cfg->t_name);
    ItemLooks::SetIcon(*this, m_View.m_imgHead, m_Cfg->t_icon);
    Refresh();
    // The table text writes a line break as a backslash and an n; this turns the pair into a real
    // newline.
    RenderAPI::SetText(m_View.m_txtDesc, ReplaceAll(RenderAPI::GetTextByLanId(m_Cfg->t_des), "\\n", "\n"));
    // Without the cards for it (the shop's lesson skipped, the box's cards spent), the star-up lesson ends here.
    if (!GuideSteps::PointAtShown(602, m_View.m_btnUpStar, false) && m_View.m_btnUpStar &&
        !m_View.m_btnUpStar->GetObject().IsActive())
        GuideSteps::EndGroupOf(602);
}

void tower_star_wnd::OnClose() {
    RenderAPI::GRenderEvent().OnItemChange.Remove(this, &tower_star_wnd::OnMoneyChangeed);
}

void tower_star_wnd::OnMoneyChangeed(int, int, int, int) {
    // The arguments are ignored: cards and supplies both decide what the button shows, so any item
    // change redraws the whole window.
    Refresh();
}

void tower_star_wnd::Refresh() {
    if (!m_Info || !m_Cfg)
        return;
    const t_towerBeanHF& cfg = *m_Cfg;
    const int star = m_Info->m_Star;
    const int held = BagManager::GetItemCount(cfg.t_id);
    const int64_t supplies = BagManager::GetSupply();
    const bool full = star >= cfg.t_full_star;

    if (!full) {
        // The row key joins the tower and its current star: tower 12 at star 7 reads row 1207, the
        // price of going from 7 to 8. Rows of different towers stay apart only while stars are
        // below 100.
        if (const t_towerUpBeanHF* up = t_towerUpBeanHF::GetConfig(cfg.t_id * 100 + star)) {
            const int cost = TowerGrowUpManager::GetInstance().GetSupplyUse(up->t_tower_money);
            UITools::SetUseItemCount(m_View.m_txtProTower, held, up->t_tower_use, false, true);
            UITools::SetUseItemCount(m_View.m_txtTowerCount, held, up->t_tower_use, true, true);
            UITools::SetUseItemCount(m_View.m_txtMoneyCount, supplies, cost, true, false);
            const bool affordable = held >= up->t_tower_use && supplies >= cost;
            RenderAPI::SetActive(m_View.m_btnUpStar, affordable);
            RenderAPI::SetActive(m_View.m_txtShort, !affordable);
            // Prices and star are captured by value, so the tap pays what this pass showed. If the
            // handler was made at star 7 and the record has since moved to 8, the comparison fails
            // and StarUp is not called.
            RenderAPI::AddButtonClick(m_View.m_btnUpStar, [this, cards = up->t_tower_use, cost, star] {
                // A tap that a refresh has overtaken pays nothing.
                if (m_Info && m_Info->m_Star == star)
                    StarUp(cards, cost);
            });
            SetBar(m_View.m_proTower, ItemLooks::Share(held, up->t_tower_use));
        } else {
            // Without a price row neither the button nor the shortage text is shown, yet the rest
            // of the window is still filled in.
            Log::Error("t_towerUpBean has no row {0} for a tower below its full star", cfg.t_id * 100 + star);
            RenderAPI::SetActive(m_View.m_btnUpStar, false);
            RenderAPI::SetActive(m_View.m_txtShort, false);
        }
    } else {
        for (Text* text : {m_View.m_txtProTower.Get(), m_View.m_txtTowerCount.Get(), m_View.m_txtMoneyCount.Get()})
            RenderAPI::SetTextLan(text, TextId::kFullyGrown);
        RenderAPI::SetActive(m_View.m_btnUpStar, true);
        RenderAPI::SetActive(m_View.m_txtShort, false);
        RenderAPI::AddButtonClick(m_View.m_btnUpStar, [] { tip_wnd::Show(TextId::kAtFullStar); });
        SetBar(m_View.m_proTower, 1);
    }
    RenderAPI::SetText(m_View.m_txtStarLevel, std::to_string(star));

    Text* const texts[] = {m_View.m_txtInfo0.Get(), m_View.m_txtInfo1.Get(), m_View.m_txtInfo2.Get(),
                           m_View.m_txtInfo3.Get(), m_View.m_txtInfo4.Get()};
    Text* const numbers[] = {m_View.m_txtInfoNum0.Get(), m_View.m_txtInfoNum1.Get(), m_View.m_txtInfoNum2.Get(),
                             m_View.m_txtInfoNum3.Get(), m_View.m_txtInfoNum4.Get()};
    ZUIImage* const locks[] = {m_View.m_zuiimage_star0.Get(), m_View.m_zuiimage_star1.Get(),
                               m_View.m_zuiimage_star2.Get(), m_View.m_zuiimage_star3.Get(),
                               m_View.m_zuiimage_star4.Get()};
    for (size_t i = 0; i < std::size(kStarBonuses); ++i) {
        const StarBonus& bonus = kStarBonuses[i];
        RenderAPI::SetActive(locks[i], star < bonus.m_Star);
        // Bonuses are stored in hundredths of a percent: 250 gives 2.5. The cast to float keeps
        // the fraction that integer division would drop.
        const std::string gain = Format("{0}+{1}%", RenderAPI::GetTextByLanId(bonus.m_Name),
                                        ToText(static_cast<float>(cfg.*bonus.m_Value) / 100));
        if (star < bonus.m_Star) {
            // What it will give, and when.
            RenderAPI::SetText(texts[i], Format("{0} · <color=#8F9CC7>{1}</color>", gain,
                                                RenderAPI::GetTextByLanId(TextId::kStarBonusLocked, bonus.m_Star)));
            RenderAPI::SetText(numbers[i], std::to_string(bonus.m_Star));
        } else {
            // The number keeps what it had.
            RenderAPI::SetText(texts[i], Format("<color=#6EF474>{0}</color>", gain));
        }
    }

    RenderAPI::SetText(m_View.m_txtCurFight, NumberExtension::ToLargeNum(Tower::GetFight(cfg.t_id, star)));
    if (full)
        RenderAPI::SetTextLan(m_View.m_txtNextFight, TextId::kNoNextPower);
    else
        RenderAPI::SetText(m_View.m_txtNextFight, NumberExtension::ToLargeNum(Tower::GetFight(cfg.t_id, star + 1)));

    const double most = Tower::GetTowerAtk(cfg.t_id, cfg.t_full_star, nullptr);
    const double now = Tower::GetTowerAtk(cfg.t_id, star, nullptr);
    const double next = Tower::GetTowerAtk(cfg.t_id, star + 1, nullptr);
    // The main bar stands for the current attack and the added bar for the next star's, both
    // against the attack at full star. With 120 now and 150 next, the gain shown is 30.
    if (!full) {
        SetBar(m_View.m_pro0, ItemLooks::Share(now, most));
        SetBar(m_View.m_pro_add0, ItemLooks::Share(next, most));
        RenderAPI::SetText(m_View.m_txtValue0, NumberExtension::ToLargeNum(now));
        RenderAPI::SetText(m_View.m_txtAddValue0, next - now > 0 ? "+" + NumberExtension::ToLargeNum(next - now) : "");
    } else {
        SetBar(m_View.m_pro0, 1);
        SetBar(m_View.m_pro_add0, 1);
        RenderAPI::SetText(m_View.m_txtValue0, NumberExtension::ToLargeNum(most));
        RenderAPI::SetText(m_View.m_txtAddValue0, "");
    }
    RenderAPI::SetText(m_View.m_txtPro0, "");

    const float interval = Tower::GetAttackInterval(cfg.t_id, star);
    // Turns seconds between attacks into attacks per second, 0.5 becoming 2. An interval of zero
    // or less gives 0 instead of a division by zero.
    const float perSecond = interval > 0 ? 1 / interval : 0;
    const float fastest = TowerGrowUpManager::GetMaxAttackSpeed();
    // Both bars get the same value, so the next star shows no gain in speed; range below works the
    // same way.
    SetBar(m_View.m_pro1, ItemLooks::Share(perSecond, fastest));
    SetBar(m_View.m_pro_add1, ItemLooks::Share(perSecond, fastest));
    RenderAPI::SetText(m_View.m_txtValue1, Tool::ConvertFloatString(perSecond, 2));
    RenderAPI::SetText(m_View.m_txtAddValue1, "");
    RenderAPI::SetText(m_View.m_txtPro1, "");

    const float range = Tower::GetAttackRange(cfg.t_id, star);
    const float farthest = TowerGrowUpManager::GetMaxShootRange();
    SetBar(m_View.m_pro2, ItemLooks::Share(range, farthest));
    SetBar(m_View.m_pro_add2, ItemLooks::Share(range, farthest));
    RenderAPI::SetText(m_View.m_txtValue2, Tool::ConvertFloatString(range, 2));
    RenderAPI::SetText(m_View.m_txtPro2, "");

    RenderAPI::SetActive(m_View.m_btnActive, m_Info->m_Active != 1);
    RenderAPI::AddButtonClick(m_View.m_btnActive, [this] { Activate(); });
}

// Both prices are checked again before anything is changed, so a refusal leaves the bag, the
// supplies and the star as they were.
void tower_star_wnd::StarUp(int cards, int supplies) {
    // The bag entry is needed besides the count, because SubItem takes the entry's m_ItemId and
    // not the tower id.
    const BagManager::Item card = BagManager::GetItemByCfgId(ItemType::p炮塔卡片, m_Cfg->t_id);
    if (!card || BagManager::GetItemCount(m_Cfg->t_id) < cards) {
        tip_wnd::Show(TextId::kNotEnoughCards);
        return;
    }
    save_all* save = BattleManager::GetSave();
    if (!save || save->m_BattleData.m_Supplies < supplies) {
        tip_wnd::Show(TextId::kNotEnoughSuppliesForStar);
        return;
    }
    const std::shared_ptr<Save_TowerLevelInfo> info = m_Info;
    const t_towerBeanHF& cfg = *m_Cfg;
    BagManager::SubItem(ItemType::p炮塔卡片, card->m_ItemId, cards);
    save->m_BattleData.m_Supplies -= supplies;
    // Supplies and star must change before OnItemChange is raised, because that event leads back
    // to Refresh, which reads both. Starting from star 7 with 500 supplies and a price of 120, it
    // then draws star 8 and 380.
    info->m_Star += 1;
    TowerGrowUpManager::GetInstance().UpStar(*info);
    RenderAPI::GRenderEvent().OnItemChange(static_cast<int>(ItemType::b补给), 0, ItemId::kSupplies, -supplies);
    // The event takes the type as one more than the table's value, so t_type 0 is sent as 1;
    // Activate does the same.
    EventHF::GetInstance().OnTowerInfoChange(cfg.t_type + 1, cfg.t_id);
    UIManager::OpenWindow("tower_star_up_wnd", shared_from_this(), {info});
    TaskManager::CheckTrigger(TaskManager::CONDITION_TYPE::TOWER_START);
    RenderAPI::GRenderEvent().OnPowerChange();
    AudioManager::GetInstance().Play2D(GrowthSounds::kGrow);
}

void tower_star_wnd::Activate() {
    save_all* save = BattleManager::GetSave();
    if (!save || !m_Cfg)
        return;
    // Within the type this tower gets 1 and the others 0, so activating one switches the rest off
    // in the same pass. Other types are left alone, as are records that are null or unknown to the
    // tables.
    for (const auto& [cfgId, record] : save->m_CardData.m_TowerLevelInfo) {
        const t_towerBeanHF* other = record ? t_towerBeanHF::GetConfig(cfgId) : nullptr;
        if (other && other->t_type == m_Cfg->t_type)
            record->m_Active = cfgId == m_Cfg->t_id ? 1 : 0;
    }
    TowerGrowUpManager::GetInstance().m_NeedUpdateTowers = true;
    EventHF::GetInstance().OnTowerInfoChange(m_Cfg->t_type + 1, m_Cfg->t_id);
    // Hidden directly, since no item has changed and Refresh is not called here.
    RenderAPI::SetActive(m_View.m_btnActive, false);
    tip_wnd::Show(TextId::kTowerActivated);
}

void tower_star_up_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { Close(); });
}

void tower_star_up_wnd::OnOpen() {
    SetWindowCacheTime(1);
    m_Info = RecordOf(Param<std::shared_ptr<Save_TowerLevelInfo>>(0));
    m_Cfg = m_Info ? t_towerBeanHF::GetConfig(m_Info->m_CfgId) : nullptr;
    if (!m_Cfg) {
        Close();
        return;
    }
    const t_towerBeanHF& cfg = *m_Cfg;
    const int star = m_Info->m_Star;
    RenderAPI::SetTextLan(m_View.m_imgTitle, cfg.t_name);
    ItemLooks::SetIcon(*this, m_View.m_imgIcon, cfg.t_icon);
    RenderAPI::SetText(m_View.m_txtStar, std::to_string(star));
    // The record already holds the new star, so the attack before the star-up is that of one star
    // less.
    const double before = Tower::GetTowerAtk(cfg.t_id, star - 1, nullptr);
    const double after = Tower::GetTowerAtk(cfg.t_id, star, nullptr);
    // Below full star the old attack is shown with the gain beside it, such as 120 and +30. At
    // full star only the final attack is shown.
    if (star < cfg.t_full_star) {
        RenderAPI::SetText(m_View.m_txtValue0, NumberExtension::ToLargeNum(before));
        RenderAPI::SetText(m_View.m_txtAddValue0,
                           after - before > 0 ? "+" + NumberExtension::ToLargeNum(after - before) : "");
    } else {
        RenderAPI::SetText(m_View.m_txtValue0,
                           NumberExtension::ToLargeNum(Tower::GetTowerAtk(cfg.t_id, cfg.t_full_star, nullptr)));
        RenderAPI::SetText(m_View.m_txtAddValue0, "");
    }
    const float interval = Tower::GetAttackInterval(cfg.t_id, star);
    RenderAPI::SetText(m_View.m_txtValue1, ToText(interval > 0 ? 1 / interval : 0));
    RenderAPI::SetText(m_View.m_txtValue2, ToText(Tower::GetAttackRange(cfg.t_id, star)));
    RenderAPI::SetText(m_View.m_txtAddValue1, "");
    RenderAPI::SetText(m_View.m_txtAddValue2, "");
}

void tower_master_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { Close(); });
    // The view holds only the transform, so its UIArray is fetched once here. The handle is null
    // if the control or the component is absent.
    m_Array = m_View.m_line_array ? m_View.m_line_array->GetObject().GetComponent<UIArray>() : nullptr;
}

void tower_master_wnd::OnOpen() {
    AttributionMgr::open_func("炮塔大师");
    const int type = Param<int>(0, 0);
    const std::vector<int>& ids = t_towerMasterBeanHF::GetKeys();
    RenderAPI::UIArrayCopy(m_Array.Get(), static_cast<int>(ids.size()));
    if (!m_Array)
        return;
    // Bounded by both the keys and the items present, so a shorter array leaves the surplus keys
    // undrawn.
    for (size_t i = 0; i < ids.size() && i < m_Array->m_Items.size(); ++i) {
        const t_towerMasterBeanHF* line = t_towerMasterBeanHF::GetConfig(ids[i]);
        if (!line)
            continue;
        const auto cell = BindView<v_tower_master_wnd::v_master_line>(m_Array->m_Items[i]);
        const bool reached = Tower::IsTowerStar(line->t_tower_count, line->t_star, type);
        RenderAPI::SetActive(cell.m_active, reached);
        RenderAPI::SetActive(cell.m_gray, !reached);
        RenderAPI::SetGray(cell.m_gray.Get(), true);
        // The value is in hundredths of a percent here too: 1250 becomes 12.5 before the sign is
        // added.
        const std::string text = RenderAPI::GetTextByLanId(line->t_desc, line->t_tower_count, line->t_star,
                                                           ToText(static_cast<float>(line->t_attr_value) / 100) + "%");
        RenderAPI::SetText(cell.m_txtDesc0, text);
        RenderAPI::SetText(cell.m_txtDesc1, text);
    }
}

} // namespace spire
