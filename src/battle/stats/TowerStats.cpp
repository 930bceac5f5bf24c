// The formulas of a tower's numbers: its configuration grown by star and level, and the lasting bonuses of the
// player's progress, which count in normal battles only.
#include "battle/driver/BattleManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "battle/stats/PiecesBuffManager.h"
#include "battle/towers/Tower.h"
#include "config/GlobalSetting.h"
#include "config/rows/t_towercostBean.h"
#include "engine/core/Time.h"
#include "framework/save/SaveManager.h"

#include <climits>
#include <cmath>

namespace spire {
namespace {

using enum PiecesEffType;

constexpr double kRate = 10000;
constexpr int kAttackBonusStar = 5;
constexpr int kSpeedBonusStar = 10;
constexpr int kRangeBonusStar = 15;
constexpr int kTopAttackBonusStar = 30;
// The automatic-merge clock stops here, below any tech bonus, so that counting it down never overflows.
constexpr int64_t kAutoTowerFloor = -static_cast<int64_t>(INT_MAX);

bool Lasting() {
    return BattleManager::GetBattleType() != BattleType::Elite;
}

// A running battle supplies its own save data; outside a battle the loaded save is used, and the
// result is null when there is none.
const save_all* Save() {
    IBattle* battle = BattleManager::GetBattle();
    return battle ? &battle->GetInputMessages() : SaveManager::GetInstance().GetSaveData().get();
}

// Follows the same choice as Save, but gives data that can be written to.
Save_BattleData* BattleData() {
    IBattle* battle = BattleManager::GetBattle();
    if (battle)
        return &battle->GetBattleData();
    const auto& save = SaveManager::GetInstance().GetSaveData();
    return save ? &save->m_BattleData : nullptr;
}

// A missing effect counts as 0, which lets the formulas add chip and tech without checking for
// null.
float Of(const PiecesBuff* buff) {
    return buff ? buff->Add() : 0;
}

float Chip(int type, PiecesEffType kind) {
    return Of(PiecesBuffManager::GetTowerPiecesBuff(type, kind));
}

float Tech(PiecesEffType kind) {
    return Of(KeJiBuffManager::GetKeJiBuff(kind));
}

// The attack bonuses of stars 5 and 30.
double StarBonus(const t_towerBean& row, int star) {
    // The two steps add up: at star 30, values of 2000 and 5000 give 0.2 + 0.5 = 0.7.
    return (star >= kAttackBonusStar ? row.t_unlock_attr5 / kRate : 0) +
           (star >= kTopAttackBonusStar ? row.t_unlock_attr30 / kRate : 0);
}

// The attack bonuses of a type's chip and of the tech.
double PieceBonus(int type) {
    return Chip(type, g攻击力增加) + Tech(g攻击力增加);
}

// The master bonus of a type, when the save has one.
std::optional<int> MasterBonus(const OrderedMap<int, int>& bonuses, int type) {
    const auto bonus = bonuses.find(type);
    return bonus == bonuses.end() ? std::nullopt : std::optional(bonus->second);
}

} // namespace

// Star and level growth compound, while the bonuses are summed and applied once. Base 100 with
// 1000 per star gives 121 at star 3, and a bonus of 0.5 turns that into 182. Without a tower the
// result is for level 1 and leaves out any rouse window.
double Tower::GetTowerAtk(int towerCfgId, int star, const Tower* tower) {
    const t_towerBean* row = t_towerBean::GetConfig(towerCfgId);
    if (!row)
        return 0;
    const int level = tower ? tower->m_Level : 1;
    double attack = row->t_base_atk * std::pow(1 + row->t_add_atk_star / kRate, star - 1) *
                    std::pow(1 + row->t_add_atk / kRate, level - 1);
    double bonus = 0;
    if (Lasting()) {
        if (const save_all* save = Save()) {
            // The master bonus multiplies the attack itself and so compounds with the summed
            // bonuses below.
            if (const auto master = MasterBonus(save->m_MasterTower.m_AddAtk, row->t_type))
                attack *= 1 + *master / kRate;
        }
        bonus += StarBonus(*row, star);
    }
    // No check of the battle type is needed here, since both lookups return null in an elite
    // battle.
    bonus += PieceBonus(row->t_type);
    if (tower) {
        // Real time is used because PiecesZF::OnAttack stamps the window with it; the battle clock
        // would not match.
        const float now = static_cast<float>(Time::Real());
        if (tower->m_ZFStarTime <= now && now <= tower->m_ZFEndTime)
            bonus += tower->m_ZFValue;
    }
    // The gunner effect acts on type 0 alone, the one type that FitsType allows it for.
    if (row->t_type == 0)
        bonus += Chip(0, jq机枪伤害);
    return RoundHalfEven(attack * (1 + bonus));
}

float Tower::GetAttackInterval(int towerCfgId, int star) {
    const t_towerBean* row = t_towerBean::GetConfig(towerCfgId);
    // A speed of 0 or less would break the division below, so callers get 0 and have to treat it
    // as no interval.
    if (!row || row->t_atk_speed <= 0)
        return 0;
    float speed = 0;
    if (Lasting()) {
        speed += Chip(row->t_type, s攻击速度增加);
        speed += Tech(s攻击速度增加);
        if (star >= kSpeedBonusStar)
            speed += static_cast<float>(row->t_unlock_attr10 / kRate);
    }
    // The table's speed is in attacks per ten seconds: 10 gives 1 s, and a speed bonus of 0.25
    // shortens that to 0.8 s. The bonuses are summed before dividing, while the master bonus then
    // cuts the finished interval, so 1000 makes it 0.72 s.
    float interval = 10.f / ((1 + speed) * static_cast<float>(row->t_atk_speed));
    if (Lasting()) {
        if (const save_all* save = Save()) {
            if (const auto master = MasterBonus(save->m_MasterTower.m_AddSpeed, row->t_type))
                interval *= 1 - static_cast<float>(*master / kRate);
        }
    }
    return interval;
}

float Tower::GetAttackRange(int towerCfgId, int star) {
    const t_towerBean* row = t_towerBean::GetConfig(towerCfgId);
    if (!row)
        return 0;
    // The table holds thousandths, so 5000 is a range of 5.
    float range = static_cast<float>(row->t_shoot_range) * 0.001f;
    if (!Lasting())
        return range;
    // Each range bonus is a factor of its own: chip and tech at 0.1 each turn 5 into 6.05, not 6.
    if (const PiecesBuff* chip = PiecesBuffManager::GetTowerPiecesBuff(row->t_type, j攻击距离增加))
        range *= 1 + chip->Add();
    if (const PiecesBuff* tech = KeJiBuffManager::GetKeJiBuff(j攻击距离增加))
        range *= 1 + tech->Add();
    if (const save_all* save = Save()) {
        if (const auto master = MasterBonus(save->m_MasterTower.m_AddRange, row->t_type))
            range *= 1 + static_cast<float>(*master / kRate);
    }
    if (star >= kRangeBonusStar)
        range *= 1 + static_cast<float>(row->t_unlock_attr15 / kRate);
    return range;
}

double Tower::GetFight(int towerCfgId, int star) {
    const t_towerBean* row = t_towerBean::GetConfig(towerCfgId);
    if (!row)
        return 0;
    // The rating grows with the star as the attack does, but from t_power, and it takes in neither
    // the level nor the master bonus.
    const double power = row->t_power * std::pow(1 + row->t_add_atk_star / kRate, star - 1);
    // Ties go to the even neighbour, as every computed game value does.
    return RoundHalfEven(power * (1 + StarBonus(*row, star) + PieceBonus(row->t_type)));
}

double Tower::GetHPHurt(double hp, double maxHp) const {
    if (!Lasting())
        return 0;
    double add = 0;
    const int type = GetType();
    // Both casts aim at PiecesRD because PiecesJZ derives from it, and the virtual Add applies the
    // right limit. A missing effect casts to null. The two health ranges do not overlap, so at
    // most one of them adds.
    if (const auto* weak = dynamic_cast<const PiecesRD*>(PiecesBuffManager::GetTowerPiecesBuff(type, rd弱点针对)))
        add += weak->Add(hp, maxHp);
    if (const auto* sure = dynamic_cast<const PiecesRD*>(PiecesBuffManager::GetTowerPiecesBuff(type, jz精准打击)))
        add += sure->Add(hp, maxHp);
    return add;
}

// Both parts are in ten-thousandths, and the second counts against bosses only.
float Tower::GetBaoJiLv(bool isBoss) const {
    return Tech(bj暴击概率) + (isBoss ? KeJiBuffManager::GetBossBJGL() : 0);
}

float Tower::GetBaoJiJiLvBase() const {
    return m_TowerBean ? static_cast<float>(m_TowerBean->t_bj_gailv) : 0;
}

float Tower::GetBaoJiHpAddBase() const {
    return m_TowerBean ? static_cast<float>(m_TowerBean->t_bj_atk / kRate) : 0;
}

// The bonus is a fraction and leaves out the tower's own share, which GetBaoJiHpAddBase returns.
float Tower::GetBaoJiHp() const {
    return Tech(bj科技暴击伤害) + Chip(GetType(), b芯片暴击伤害增加);
}

// Elite battles use the star held by the tower itself, others the one in the save. A tower that is
// not owned counts as star 1, at which star growth has no effect.
int Tower::GetStar() const {
    if (BattleManager::GetBattleType() == BattleType::Elite)
        return m_EliteStar;
    const save_all* save = Save();
    if (!save)
        return 1;
    const auto owned = save->m_CardData.m_TowerLevelInfo.find(GetActorBeanId());
    return owned == save->m_CardData.m_TowerLevelInfo.end() ? 1 : owned->second->m_Star;
}

// Towers are counted separately for each type, and one type has to reach towerCount alone. For
// three towers, two of type 0 and two of type 1 are not enough. A tower_type of -1 admits every
// type.
bool Tower::IsTowerStar(int towerCount, int star, int tower_type) {
    const save_all* save = Save();
    if (!save)
        return false;
    std::map<int, int> counts;
    for (const auto& [id, owned] : save->m_CardData.m_TowerLevelInfo) {
        const t_towerBean* row = t_towerBean::GetConfig(owned->m_CfgId);
        if (!row || (tower_type != -1 && row->t_type != tower_type))
            continue;
        if (owned->m_Star >= star && ++counts[row->t_type] >= towerCount)
            return true;
    }
    return false;
}

int Tower::GetBuildTowerMaxLevel() {
    // The value -1 means not read yet; later calls return the stored setting.
    if (m_BuildTowerMaxLevel == -1)
        m_BuildTowerMaxLevel = Global::kMaxBuildLevel.Int();
    return m_BuildTowerMaxLevel;
}

// An elite battle, or a missing save, takes the price of build level 1. Otherwise the tech
// reduction applies: a base of 100 with 0.1 costs about 90 before rounding.
int Tower::GetCost() {
    const bool elite = BattleManager::GetBattleType() == BattleType::Elite;
    const save_all* save = Save();
    const int level = elite || !save ? 1 : save->m_TowerResearch.m_TowerBuildLevel;
    const t_towercostBean* row = t_towercostBean::GetConfig(level);
    if (!row)
        return 0;
    float cost = static_cast<float>(row->t_base_cost);
    if (!elite)
        cost = (1 - KeJiBuffManager::GetBuyTowerSub()) * cost;
    return RoundToInt(static_cast<double>(cost));
}

// The tech time is added on reading and never stored, so the saved time may be negative: -2000
// with 5000 from the tech leaves 3000. The sum is made in 64 bits and then clamped, so it cannot
// overflow an int.
int Tower::GetAutoTowerTimeLeft() {
    const Save_BattleData* data = BattleData();
    const int64_t left = (data ? data->m_AutoTowerLeftTime : 0) + int64_t{KeJiBuffManager::GetAutoTowerTime()};
    return static_cast<int>(std::clamp<int64_t>(left, INT_MIN, INT_MAX));
}

void Tower::SubAutoTowerTimeLeft(int subNum) {
    if (Save_BattleData* data = BattleData())
        data->m_AutoTowerLeftTime = static_cast<int>(
            std::clamp<int64_t>(int64_t{data->m_AutoTowerLeftTime} - subNum, kAutoTowerFloor, INT_MAX));
}

// The value is stored without the tech time: after setting 10000, a tech time of 5000 makes
// GetAutoTowerTimeLeft return 15000.
void Tower::SetAutoTowerTimeLeft(int value) {
    if (Save_BattleData* data = BattleData())
        data->m_AutoTowerLeftTime = value;
}

} // namespace spire
