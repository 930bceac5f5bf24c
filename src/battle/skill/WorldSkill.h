// The world skill of a normal battle: charges grow with battle time, and the active skill, once full, hits every
// monster on the map at a fixed interval for a while.
#pragma once

#include "battle/combat/Buff.h"
#include "config/rows/t_skillBean.h"
#include "framework/save/save_all.h"

#include <map>
#include <memory>
#include <vector>

namespace spire {

class Monster;

class WorldSkill {
public:
    // Reads every skill's full charge and selects the saved active skill. At creation and at every restart.
    void Init();
    // An owned skill becomes the active one, also in the save; any other id changes nothing.
    void SetCurrentSkill(int skillId);
    // Ends a running skill; at each result and at release.
    void Destroy();
    // The tutorial fills the active skill's charge.
    void GuideUse();

    // The full charge of a skill in milliseconds; 0 for one without a row.
    static int64_t GetCharge(int cfgId);
    // Null before an owned skill is found.
    Save_WorldSkillData* GetCurrentSkill() const { return m_CurrSkill.get(); }
    bool IsRunning() const { return m_HasSkill; }

    // Each frame while a normal stage is played: charges grow, and a running skill hits.
    void Update();
    // Not while a skill runs; otherwise when the active skill is fully charged.
    bool IsCanUseSkill() const;
    // Fires the active skill, counts the use and levels it up; returns its id. Only when `IsCanUseSkill`.
    int UseSkill();

private:
    Save_BattleData* BattleData() const;
    void Hit();

    std::shared_ptr<Save_WorldSkillData> m_CurrSkill;
    const t_skillBean* m_Cfg = nullptr;
    // Battle-clock seconds at which the running skill started.
    float m_StartTime = 0;
    bool m_HasSkill = false;
    int m_HurtCount = 0;
    std::vector<std::shared_ptr<Monster>> m_temp;
    // The skills whose charge grows, taken from the save on the first update.
    std::vector<int> m_Keys;

    static inline std::map<int, int64_t> m_Bigs;
};

} // namespace spire
