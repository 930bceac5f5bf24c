// The tech effects, built from the pieces on the tech board; they act on every tower, in normal battles.
#pragma once

#include "battle/stats/PiecesBuff.h"
#include "engine/core/OrderedMap.h"

namespace spire {

class KeJiBuffManager {
public:
    static void UpdateKeJiBuff();
    // Null when absent, and in any battle that is not a normal one.
    static PiecesBuff* GetKeJiBuff(PiecesEffType pt);

    // Each is 0 in any battle that is not a normal one. Fractions unless said.
    static float GetBossHPSub();
    static float GetMonsterHPSub();
    // Ten-thousandths.
    static float GetBossBJGL();
    static float GetFlyHurt();
    static float GetLXSY();
    // A chance from 0 to 1.
    static float GetDaojuDiaoLuo();
    static float GetSupplyUseSub();
    static float GetSkillGainEnery();
    static float GetBuyTowerSub();
    // Milliseconds.
    static int GetAutoTowerTime();

    static inline OrderedMap<int, std::unique_ptr<PiecesBuff>> m_KeJiBuffs; // by effect kind
    static inline float m_BossHPSub = 0, m_MonsterHPSub = 0, m_BossBJGL = 0, m_FlyHurt = 0, m_LXSY = 0,
                        m_DaojuDiaoLuo = 0, m_SupplyUseSub = 0, m_SkillGainEnery = 0, m_BuyTowerSub = 0;
    static inline int m_AutoTowerTime = 0;
};

} // namespace spire
