/*
 * Turns the tech pieces in the save into static effects that the rest of the battle code reads.
 * UpdateKeJiBuff rebuilds all of them in one pass: some kinds become PiecesBuff objects in a map,
 * others plain numbers. The getters test the battle type at the moment of reading, so the stored
 * values need no rebuild when an elite battle begins or ends. A change to the save's pieces shows
 * only after the next UpdateKeJiBuff.
 */
#include "battle/stats/KeJiBuffManager.h"

#include "battle/driver/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "framework/save/SaveManager.h"

namespace spire {
namespace {

// This sets the same start values as the head of UpdateKeJiBuff, so a new static belongs in both
// places.
const ResetAfterRun s_Reset([] {
    KeJiBuffManager::m_KeJiBuffs.clear();
    KeJiBuffManager::m_BossHPSub = KeJiBuffManager::m_MonsterHPSub = KeJiBuffManager::m_BossBJGL = 0;
    KeJiBuffManager::m_FlyHurt = KeJiBuffManager::m_LXSY = KeJiBuffManager::m_DaojuDiaoLuo = 0;
    KeJiBuffManager::m_SupplyUseSub = KeJiBuffManager::m_SkillGainEnery = KeJiBuffManager::m_BuyTowerSub = 0;
    KeJiBuffManager::m_AutoTowerTime = 0;
});

bool InElite() {
    return BattleManager::GetBattleType() == BattleType::Elite;
}

// Zero is the neutral value for callers, which add it or subtract it from 1.
float Unless(float value) {
    return InElite() ? 0 : value;
}

int Param(const t_piecesBean& row) {
    return PiecesBuff::ParamOf(row);
}

} // namespace

// Everything is cleared before the save is looked up, so without a save no old effect remains.
void KeJiBuffManager::UpdateKeJiBuff() {
    m_KeJiBuffs.clear();
    m_BossHPSub = m_MonsterHPSub = m_BossBJGL = m_FlyHurt = m_LXSY = m_DaojuDiaoLuo = m_SupplyUseSub =
        m_SkillGainEnery = m_BuyTowerSub = 0;
    m_AutoTowerTime = 0;
    const save_all* save = SaveManager::GetInstance().GetSaveData().get();
    if (!save)
        return;
    using enum PiecesEffType;
    for (const auto& [subType, slots] : save->m_Save_KeJiPieces.m_Pieces) {
        // The row id joins piece and level: piece 12 at level 3 reads row 1203. Levels have to
        // stay below 100 to keep the ids of two pieces apart.
        for (const auto& [slot, piece] : slots) {
            // A record that a hand-edited save left empty counts as no piece.
            const t_piecesBean* row = piece ? t_piecesBean::GetConfig(piece->m_CfgId * 100 + piece->m_Level) : nullptr;
            if (!row)
                continue;
            const auto kind = static_cast<PiecesEffType>(row->t_eff_type);
            // Only object kinds enter the map, so this skips repeats of those; a plain number is
            // never found here and is overwritten by a later piece.
            if (m_KeJiBuffs.contains(row->t_eff_type))
                continue;
            // The table holds ten-thousandths, so 1500 becomes 0.15.
            const float fraction = Param(*row) / 10000.f;
            // Objects count their first piece; values take the last one met.
            switch (kind) {
            case g攻击力增加:
            case s攻击速度增加:
            case j攻击距离增加:
            case bj暴击概率:
            case bj科技暴击伤害: {
                // Make returns an object for each kind listed above, which is why the result is
                // used without a null check. A kind added to this group needs a case in Make too.
                // The row must be set before Init, which reads its value through it.
                std::unique_ptr<PiecesBuff> buff = PiecesBuff::Make(kind);
                buff->m_Cfg = row;
                buff->m_Type = kind;
                buff->Init();
                m_KeJiBuffs.emplace(row->t_eff_type, std::move(buff));
                break;
            }
            case HPBoss血量减少:
                m_BossHPSub = fraction;
                break;
            case HP小怪血量减少:
                m_MonsterHPSub = fraction;
                break;
            case fx飞行单位伤害:
                m_FlyHurt = fraction;
                break;
            case lx离线收益:
                m_LXSY = fraction;
                break;
            case dl高级道具掉落几率:
                m_DaojuDiaoLuo = fraction;
                break;
            case xh道具消耗:
                m_SupplyUseSub = fraction;
                break;
            case jn技能充能:
                m_SkillGainEnery = fraction;
                break;
            case jb购买炮塔金币:
                m_BuyTowerSub = fraction;
                break;
            // Left in ten-thousandths, because Tower::GetBaoJiLv adds it to the tech's critical
            // chance, which PiecesBJGL keeps in the same unit.
            case BGLBoss暴击概率:
                m_BossBJGL = static_cast<float>(Param(*row));
                break;
            case sj自动合成时间:
                m_AutoTowerTime = Param(*row);
                break;
            default:
                break;
            }
        }
    }
}

// The map keeps ownership, and the pointer is valid only until the next UpdateKeJiBuff clears it.
PiecesBuff* KeJiBuffManager::GetKeJiBuff(PiecesEffType pt) {
    if (InElite())
        return nullptr;
    const auto buff = m_KeJiBuffs.find(static_cast<int>(pt));
    return buff == m_KeJiBuffs.end() ? nullptr : buff->second.get();
}

float KeJiBuffManager::GetBossHPSub() {
    return Unless(m_BossHPSub);
}
float KeJiBuffManager::GetMonsterHPSub() {
    return Unless(m_MonsterHPSub);
}
float KeJiBuffManager::GetBossBJGL() {
    return Unless(m_BossBJGL);
}
float KeJiBuffManager::GetFlyHurt() {
    return Unless(m_FlyHurt);
}
float KeJiBuffManager::GetLXSY() {
    return Unless(m_LXSY);
}
float KeJiBuffManager::GetDaojuDiaoLuo() {
    return Unless(m_DaojuDiaoLuo);
}
float KeJiBuffManager::GetSupplyUseSub() {
    return Unless(m_SupplyUseSub);
}
float KeJiBuffManager::GetSkillGainEnery() {
    return Unless(m_SkillGainEnery);
}
float KeJiBuffManager::GetBuyTowerSub() {
    return Unless(m_BuyTowerSub);
}
// This has its own check because Unless works in float, which cannot hold every int above 16777216
// exactly.
int KeJiBuffManager::GetAutoTowerTime() {
    return InElite() ? 0 : m_AutoTowerTime;
}

} // namespace spire
