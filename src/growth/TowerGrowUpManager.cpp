/*
 * Keeps the owned towers, their master bonuses and the growth dot in step with the bag. Init
 * groups the tower rows by type and subscribes AddTowerItem to bag changes; from there, or from
 * UpStar, a tower that qualifies goes to UnLockTower, which spends the card, writes the save
 * record and has UpdateMasterBonus recount. Ownership lives in the save's m_TowerLevelInfo and is
 * looked up afresh at each query. UpStar finds a next tower only after Init has run.
 */
#include "growth/TowerGrowUpManager.h"

#include "battle/driver/BattleManager.h"
#include "battle/placement/PlacementManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "battle/towers/Tower.h"
#include "config/GlobalSetting.h"
#include "config/Language.h"
#include "config/PiecesEffType.h"
#include "config/rows/t_itemBean.h"
#include "config/rows/t_towerMasterBean.h"
#include "config/rows/t_towerUpBean.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "framework/events/EventHF.h"
#include "player/BagManager.h"
#include "ui/facade/RenderAPI.h"

#include <algorithm>

namespace spire {
namespace {

int64_t Supplies() {
    const save_all* save = BattleManager::GetSave();
    return save ? save->m_BattleData.m_Supplies : 0;
}

// The tower before it and the star that it needs; none for an empty text. A text that is no such pair is logged
// and read as none, so that the card stays in the bag instead of stopping the game.
struct Prerequisite {
    int m_CfgId = 0;
    int m_Star = 0;
};

// An empty text and a broken one must stay apart: nullopt means that nothing is required, while a
// pair has to be met. "1001+3" asks for tower 1001 at star 3.
std::optional<Prerequisite> ReadUnlock(const t_towerBeanHF& cfg) {
    if (cfg.t_unlock.empty())
        return std::nullopt;
    const std::vector<std::string_view> fields = Split(cfg.t_unlock, '+');
    const auto before = fields.size() == 2 ? ParseNumber<int>(fields[0]) : std::nullopt;
    const auto star = fields.size() == 2 ? ParseNumber<int>(fields[1]) : std::nullopt;
    if (!before || !star) {
        Log::Error("t_towerBean {0}: t_unlock \"{1}\" is not a tower and a star", cfg.t_id, cfg.t_unlock);
        // A star out of reach; returning nullopt here would let CanUnlock open the tower for free.
        return Prerequisite{0, std::numeric_limits<int>::max()};
    }
    return Prerequisite{*before, *star};
}

// Piece values are integers in text; one that is not is logged and read as 0.
int PieceValue(const t_piecesBeanHF& cfg, const std::string& text, const char* column) {
    const auto value = ParseNumber<int>(text);
    if (!value)
        Log::Error("t_piecesBean {0}: {1} \"{2}\" is not a number", cfg.t_id, column, text);
    return value.value_or(0);
}

} // namespace

// Clearing the groups and removing the handler first lets this run again without doubled rows or a
// second subscription. The order within a group is that of GetKeys, and UpStar indexes by it.
void TowerGrowUpManager::Init() {
    m_TowerCfgs.clear();
    for (const int towerId : t_towerBeanHF::GetKeys()) {
        const t_towerBeanHF* row = t_towerBeanHF::GetConfig(towerId);
        if (row && row->t_type != kSpecialType)
            m_TowerCfgs[row->t_type].push_back(row);
    }
    RenderAPI::GRenderEvent().OnItemChange.RemoveAll(this);
    RenderAPI::GRenderEvent().OnItemChange.Add(this, &TowerGrowUpManager::AddTowerItem);
}

void TowerGrowUpManager::Destroy() {
    RenderAPI::GRenderEvent().OnItemChange.RemoveAll(this);
}

// The dot depends on the kind of item that changed: supplies can pay for any of the three steps, a
// material or a card only for its own. With none of the item left, the event is raised with false.
void TowerGrowUpManager::AddTowerItem(int type, int itemId, int cfgId, int) {
    if (!BattleManager::GetSave())
        return;
    bool red = false;
    if (BagManager::GetItemCount(cfgId) >= 1) {
        switch (static_cast<ItemType>(type)) {
        case ItemType::b补给:
            red = IsRedBuildLevel() || IsRedBuildPos() || IsRedTowerStar();
            break;
        case ItemType::p炮塔卡片:
            red = IsRedTowerStar();
            break;
        case ItemType::p炮塔建造等级:
            red = IsRedBuildLevel();
            break;
        case ItemType::p炮塔建造位置:
            red = IsRedBuildPos();
            break;
        default:
            break;
        }
    }
    EventHF::GetInstance().OnRedGetTower(red);

    if (type != static_cast<int>(ItemType::p炮塔卡片))
        return;
    const BagManager::Item card = BagManager::GetItemById(ItemType::p炮塔卡片, itemId);
    // An owned tower keeps its further cards, which IsRedTowerStar counts towards the next star.
    if (!card || IsUnlock(card->m_CfgId))
        return;
    const t_towerBeanHF* row = t_towerBeanHF::GetConfig(card->m_CfgId);
    if (row && CanUnlock(*row))
        UnLockTower(row->t_id);
}

// A tower that is not owned has star 0, so a prerequisite of star 1 already means owning the tower
// before it.
bool TowerGrowUpManager::CanUnlock(const t_towerBeanHF& cfg) const {
    const std::optional<Prerequisite> before = ReadUnlock(cfg);
    return !before || GetTowerStar(before->m_CfgId) >= before->m_Star;
}

// Both callers here test IsUnlock first, because a record that already exists would be replaced by
// a fresh one.
void TowerGrowUpManager::UnLockTower(int cfgId) {
    save_all* save = BattleManager::GetSave();
    const t_towerBeanHF* row = t_towerBeanHF::GetConfig(cfgId);
    const BagManager::Item card = BagManager::GetItemByCfgId(ItemType::p炮塔卡片, cfgId);
    if (!save || !row || !card || card->m_Count < 1)
        return;
    BagManager::SubItem(ItemType::p炮塔卡片, card->m_ItemId, 1);
    auto& owned = save->m_CardData.m_TowerLevelInfo;
    // This test and the search below must come before the new record is stored; afterwards the
    // tower would find itself and count neither as new nor as the first of its type.
    if (owned.count(cfgId) == 0)
        m_UnlockCfgIds.push_back(cfgId);
    // A record whose tower has no row belongs to no type.
    const bool firstOfType = std::ranges::none_of(owned, [&](const auto& entry) {
        const t_towerBeanHF* other = t_towerBeanHF::GetConfig(entry.first);
        return other && other->t_type == row->t_type;
    });
    owned[cfgId] = std::make_shared<Save_TowerLevelInfo>(Save_TowerLevelInfo{1, cfgId, firstOfType ? 1 : 0, 1});
    UpdateMasterBonus(row->t_type);
}

// The sums start from zero and are assigned, not added, so a repeated call gives the same result.
// Two reached rows of attribute 0 worth 50 and 30 make m_AddAtk 80; an attribute without a reached
// row goes back to 0.
void TowerGrowUpManager::UpdateMasterBonus(int type) {
    save_all* save = BattleManager::GetSave();
    if (!save)
        return;
    int sums[3] = {};
    for (const int id : t_towerMasterBeanHF::GetKeys()) {
        const t_towerMasterBeanHF* line = t_towerMasterBeanHF::GetConfig(id);
        if (line && line->t_attr_type >= 0 && line->t_attr_type < 3 &&
            Tower::IsTowerStar(line->t_tower_count, line->t_star, type))
            sums[line->t_attr_type] += line->t_attr_value;
    }
    save->m_MasterTower.m_AddAtk[type] = sums[0];
    save->m_MasterTower.m_AddSpeed[type] = sums[1];
    save->m_MasterTower.m_AddRange[type] = sums[2];
}

// The bonuses come first because the returns below are ordinary cases: the special type has no
// group, and the last tower of a type has none after it.
void TowerGrowUpManager::UpStar(const Save_TowerLevelInfo& info) {
    const t_towerBeanHF* row = t_towerBeanHF::GetConfig(info.m_CfgId);
    if (row)
        UpdateMasterBonus(row->t_type);
    const auto group = row ? m_TowerCfgs.find(row->t_type) : m_TowerCfgs.end();
    if (group == m_TowerCfgs.end())
        return;
    // The last three digits of an id are taken as the tower's place in its type, counted from 1,
    // and so as the index of the one after it: 2003 gives 3, the fourth entry. This holds only
    // while GetKeys yields each type's ids in that order without gaps.
    const size_t next = static_cast<size_t>(info.m_CfgId % 1000);
    if (next >= group->second.size())
        return;
    const t_towerBeanHF& nextCfg = *group->second[next];
    const std::optional<Prerequisite> before = ReadUnlock(nextCfg);
    if (before && info.m_Star >= before->m_Star && !IsUnlock(nextCfg.t_id))
        UnLockTower(nextCfg.t_id);
}

// The save keeps ownership of the record, and a null entry in its map reads as not owned.
Save_TowerLevelInfo* TowerGrowUpManager::GetTowerLevelInfo(int cfgId) const {
    const save_all* save = BattleManager::GetSave();
    if (!save)
        return nullptr;
    const auto found = save->m_CardData.m_TowerLevelInfo.find(cfgId);
    return found == save->m_CardData.m_TowerLevelInfo.end() ? nullptr : found->second.get();
}

int TowerGrowUpManager::GetTowerStar(int cfgId) const {
    const Save_TowerLevelInfo* info = GetTowerLevelInfo(cfgId);
    return info ? info->m_Star : 0;
}

bool TowerGrowUpManager::IsRedBuildLevel() const {
    const save_all* save = BattleManager::GetSave();
    if (!save)
        return false;
    const int level = save->m_TowerResearch.m_TowerBuildLevel;
    const BuildStepCost cost = GetBuildTowerLevelCost(level);
    return level < Tower::GetBuildTowerMaxLevel() &&
           BagManager::GetItemCount(ItemId::kBuildLevelMaterial) >= cost.m_Materials &&
           Supplies() >= GetSupplyUse(cost.m_Supplies);
}

// The researched positions set the price, while the cap is tested against the placement manager's
// count.
bool TowerGrowUpManager::IsRedBuildPos() const {
    const save_all* save = BattleManager::GetSave();
    if (!save)
        return false;
    const BuildStepCost cost = GetBuildTowerPosCost(save->m_TowerResearch.m_IdleAreaCount);
    return PlacementManager::GetIdleAreaCount() < kMostIdleAreas &&
           BagManager::GetItemCount(ItemId::kBuildPositionMaterial) >= cost.m_Materials &&
           Supplies() >= GetSupplyUse(cost.m_Supplies);
}

bool TowerGrowUpManager::IsRedTowerStar() const {
    const save_all* save = BattleManager::GetSave();
    if (!save)
        return false;
    return std::ranges::any_of(save->m_CardData.m_TowerLevelInfo, [](const auto& entry) {
        const auto& info = entry.second;
        // The row id joins tower and star: tower 1002 at star 3 looks up 100203. Without such a
        // row the tower raises no dot.
        const t_towerUpBeanHF* up = info ? t_towerUpBeanHF::GetConfig(info->m_CfgId * 100 + info->m_Star) : nullptr;
        return up && BagManager::GetItemCount(info->m_CfgId) >= up->t_tower_use && Supplies() >= up->t_tower_money;
    });
}

int TowerGrowUpManager::GetSupplyUse(int t_tower_money) const {
    const float cut = KeJiBuffManager::GetSupplyUseSub();
    return static_cast<int>(RoundHalfEven(static_cast<double>((1 - cut) * static_cast<float>(t_tower_money))));
}

BuildStepCost TowerGrowUpManager::GetBuildTowerLevelCost(int level) {
    return {kBuildMaterials, level * kSuppliesPerBuildLevel};
}

BuildStepCost TowerGrowUpManager::GetBuildTowerPosCost(int level) {
    return {kBuildMaterials, level * kSuppliesPerIdleArea};
}

// The setting holds thousandths, so 3500 gives 3.5.
float TowerGrowUpManager::GetMaxShootRange() {
    return static_cast<float>(Global::kFullRangeBar.Int()) / 1000;
}

float TowerGrowUpManager::GetMaxAttackSpeed() {
    return static_cast<float>(Global::kFullSpeedBar.Int()) / 10;
}

double TowerGrowUpManager::GetAllTowerFight() const {
    const save_all* save = BattleManager::GetSave();
    if (!save)
        return 0;
    double total = 0;
    for (const auto& [cfgId, tower] : save->m_CardData.m_TowerLevelInfo)
        if (tower)
            total += Tower::GetFight(cfgId, tower->m_Star);
    return total;
}

// The two kinds of time are held in thousandths of a second: 1500 becomes 1.5, with no unit added.
std::string TowerGrowUpManager::GetPercentString(int value, int type) {
    const auto kind = static_cast<PiecesEffType>(type);
    if (kind == PiecesEffType::ph伤害延长 || kind == PiecesEffType::bs冰冻时间)
        return ToText(static_cast<float>(value) / 1000);
    // Ten-thousandths, cut (not rounded) to tenths of a percent.
    const int tenthsOfAPercent = value / 10;
    // The whole-number division did the cutting: 1259 became 125 and now gives 12.5.
    return ToText(static_cast<float>(tenthsOfAPercent) / 10) + "%";
}

// A row id is the piece's id times 100 plus its level, so adding upLevel reaches the higher row
// and dividing by 100 gives the item. From 1200 to 1450 the gain is 250, shown as +2.5%; without a
// higher row both gains stay empty.
std::string TowerGrowUpManager::GetPiecesDesc(const t_piecesBeanHF& cfg, int upLevel) {
    const int a = PieceValue(cfg, cfg.t_param2, "t_param2");
    const int b = PieceValue(cfg, cfg.t_param3, "t_param3");
    std::string gainA, gainB;
    if (upLevel > 0) {
        if (const t_piecesBeanHF* up = t_piecesBeanHF::GetConfig(cfg.t_id + upLevel)) {
            gainA = "+" + GetPercentString(PieceValue(*up, up->t_param2, "t_param2") - a, up->t_eff_type);
            gainB = "+" + GetPercentString(PieceValue(*up, up->t_param3, "t_param3") - b, up->t_eff_type2);
        }
    }
    const t_itemBeanHF* item = t_itemBeanHF::GetConfig(cfg.t_id / 100);
    const int limit = item ? item->t_pieces_limit_count : 0;
    std::string text = Language::Text(cfg.t_param1, GetPercentString(a, cfg.t_eff_type), gainA,
                                      GetPercentString(b, cfg.t_eff_type2), gainB, limit);
    // A line break arrives as a backslash and an n, and becomes a real one here.
    return ReplaceAll(text, "\\n", "\n");
}

} // namespace spire
