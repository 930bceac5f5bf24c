/*
 * Runs the active world skill of a battle, from charging to its repeated hits on the monsters.
 * Init loads the full charges from the table and picks the saved skill, which the other steps rely
 * on. Update then adds frame time to the charges in the save, and once IsCanUseSkill agrees,
 * UseSkill empties the charge and starts the run that Update times and Hit carries out. Charges,
 * use counts and levels live in the save, while the run itself is kept only in this object.
 */
#include "battle/skill/WorldSkill.h"

#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace spire {
namespace {

// A tutorial charge with no skill to fill stays far below any full charge.
constexpr int64_t kNoSkillCharge = -(int64_t{1} << 62);

// "type+value+keep" or "type+value+keep+interval"; nothing for an empty or broken text.
std::optional<BuffData> ReadBuff(const t_skillBean& row) {
    if (row.t_buff.empty())
        return std::nullopt;
    const auto fields = Split(row.t_buff, '+');
    std::vector<int> numbers;
    for (const std::string_view field : fields) {
        const auto number = ParseNumber<int>(field);
        if (!number) {
            Log::Error("t_skillBean.csv: skill {0}: t_buff \"{1}\" is not a buff", row.t_id, row.t_buff);
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    // The first three numbers are required and the interval is optional, so "3+500+2000" gives
    // type 3, value 500 and keep time 2000, with the interval left at its default.
    if (numbers.size() < 3) {
        Log::Error("t_skillBean.csv: skill {0}: t_buff \"{1}\" is not a buff", row.t_id, row.t_buff);
        return std::nullopt;
    }
    BuffData buff;
    buff.type = static_cast<BuffType>(numbers[0]);
    buff.value = numbers[1];
    buff.keep_time = numbers[2];
    if (numbers.size() > 3)
        buff.interval = numbers[3];
    return buff;
}

} // namespace

Save_BattleData* WorldSkill::BattleData() const {
    IBattle* battle = BattleManager::GetBattle();
    return battle ? &battle->GetBattleData() : nullptr;
}

// The full charges are static and rebuilt from the table on each call. A charge text that is not a
// number is logged and stored as 0, and a full charge of 0 is met by an empty charge.
void WorldSkill::Init() {
    m_Bigs.clear();
    for (const int id : t_skillBean::GetKeys()) {
        const t_skillBean* row = t_skillBean::GetConfig(id);
        if (!row)
            continue;
        const auto charge = ParseNumber<int64_t>(row->t_charge);
        if (!charge)
            Log::Error("t_skillBean.csv: skill {0}: t_charge \"{1}\" is not a number", id, row->t_charge);
        m_Bigs[id] = charge.value_or(0);
    }
    if (const Save_BattleData* data = BattleData())
        SetCurrentSkill(data->m_WorldSkillActiveId);
}

// Ownership is decided by the save's records, not by the table, so m_Cfg can become null for an
// owned skill that has no row. Code that reads m_Cfg has to check it.
void WorldSkill::SetCurrentSkill(int skillId) {
    Save_BattleData* data = BattleData();
    if (!data)
        return;
    for (const auto& record : data->m_WorldSkillData) {
        if (record && record->m_CfgId == skillId) {
            m_CurrSkill = record;
            m_Cfg = t_skillBean::GetConfig(skillId);
            data->m_WorldSkillActiveId = skillId;
            return;
        }
    }
}

// Only the run is ended: the selected skill stays, and so do the charges in the save.
void WorldSkill::Destroy() {
    m_StartTime = 0;
    m_HasSkill = false;
    m_HurtCount = 0;
}

void WorldSkill::GuideUse() {
    Save_BattleData* data = BattleData();
    if (!data)
        return;
    data->m_WorldSkillCharges[data->m_WorldSkillActiveId] =
        m_CurrSkill ? GetCharge(m_CurrSkill->m_CfgId) : kNoSkillCharge;
}

int64_t WorldSkill::GetCharge(int cfgId) {
    const auto found = m_Bigs.find(cfgId);
    return found == m_Bigs.end() ? 0 : found->second;
}

void WorldSkill::Update() {
    Save_BattleData* data = BattleData();
    if (!data)
        return;
    // The ids are copied while the list is empty, so a save without charges is looked at again in
    // the next frame.
    if (m_Keys.empty())
        for (const auto& [id, charge] : data->m_WorldSkillCharges)
            m_Keys.push_back(id);
    // Charges count whole milliseconds, so a frame of 0.0167 s adds 16.
    const auto frameMs = static_cast<int64_t>(Time::Delta() * 1000);
    for (const int id : m_Keys) {
        // A skill without a row has no full charge, and does not charge.
        if (!m_Bigs.contains(id))
            continue;
        int64_t& charge = data->m_WorldSkillCharges[id];
        // The last step may pass the full charge by less than one frame; after that the charge
        // stands still.
        if (charge < GetCharge(id))
            charge += frameMs;
    }
    if (!m_HasSkill || !m_Cfg)
        return;
    const float elapsed = BattleManager::m_battleTime - m_StartTime;
    if (elapsed > m_Cfg->t_keep_time / 1000.0f) {
        m_HasSkill = false;
        return;
    }
    // Hits fall due at multiples of the interval, counted from the start. With 500 ms they come at
    // 0, 0.5 and 1 s, the first in the first update after UseSkill. One update deals at most one
    // hit, so a long frame is made up for in the frames that follow.
    if (elapsed >= m_Cfg->t_hurt_interval / 1000.0f * static_cast<float>(m_HurtCount)) {
        ++m_HurtCount;
        Hit();
    }
}

void WorldSkill::Hit() {
    // The copied shared pointers keep each monster alive during the loop, even if the damage takes
    // it off the battle's list.
    m_temp = Monster::GetMonsters();
    const std::optional<BuffData> buff = ReadBuff(*m_Cfg);
    for (const auto& monster : m_temp) {
        if (!monster)
            continue;
        // A normal monster takes its whole maximum health as damage. Others take a share in
        // ten-thousandths: 20000 health and t_hurt_hp 500 give 1000.
        const double damage = monster->GetMonsterType() == MonsterType::Normal
                                  ? monster->GetMaxHp()
                                  : monster->GetMaxHp() * m_Cfg->t_hurt_hp / 10000.0;
        DamageCal::Cal(damage, monster.get(), DamageCal::kWorldSkill, false);
        if (buff && monster->GetHp() > 0)
            monster->AddBuff(*buff, nullptr);
    }
    m_temp.clear();
}

bool WorldSkill::IsCanUseSkill() const {
    const Save_BattleData* data = BattleData();
    if (m_HasSkill || !m_CurrSkill || !data)
        return false;
    // A skill without an entry in the save counts as having charge 0.
    const auto charge = data->m_WorldSkillCharges.find(data->m_WorldSkillActiveId);
    const int64_t have = charge == data->m_WorldSkillCharges.end() ? 0 : charge->second;
    return have >= GetCharge(m_CurrSkill->m_CfgId);
}

// The charge is not tested here, so the caller asks IsCanUseSkill first. Without a battle or a
// skill nothing starts and 0 is returned.
int WorldSkill::UseSkill() {
    Save_BattleData* data = BattleData();
    if (!data || !m_CurrSkill)
        return 0;
    m_HurtCount = 0;
    m_HasSkill = true;
    m_StartTime = BattleManager::m_battleTime;
    data->m_WorldSkillCharges[data->m_WorldSkillActiveId] = 0;
    ++m_CurrSkill->m_UseCount;
    // With t_use_count 10 the tenth use raises the level and brings the count back to 0. A
    // t_use_count of 0 turns levelling off, though uses are still counted.
    if (m_Cfg && m_Cfg->t_use_count > 0 && m_CurrSkill->m_UseCount >= m_Cfg->t_use_count) {
        ++m_CurrSkill->m_Level;
        m_CurrSkill->m_UseCount -= m_Cfg->t_use_count;
    }
    return m_CurrSkill->m_CfgId;
}

} // namespace spire
