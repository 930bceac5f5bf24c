// Damage dealt to monsters, the hurt numbers it shows, the gold a kill pays and the win that the last kill brings.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <map>

namespace spire {

class Monster;
enum class MonsterType : int32_t;

class DamageCal {
public:
    // The colour indices of hurt numbers past the tower types.
    static constexpr int kDamageOverTime = 0;
    static constexpr int kCritical = 4;
    static constexpr int kWorldSkill = 5;

    // Takes `hit` off the monster's health, shows it, and on the kill pays the gold (four times while double money
    // runs), lets the monster die and counts it. A monster that is dead already is not hurt again.
    static void Cal(double hit, Monster* defender, int attackType, bool isBJ);
    // After `delayTime` ms the HUD flies a coin from `pos`; its landing credits the purse of the battle that paid
    // it, and nothing once that battle is gone.
    static void GainCoin(int64_t addMoney, Vec3 pos, int delayTime);
    // The win test, half a death after each kill. The last kill decides the type and place of the last death, and
    // nothing overwrites them after the win.
    static void OnBattleFinish(Monster& defender);
    // A stage begins: not won, and no last death.
    static void BeginStage();
    static void ForgetHurtColors();
    // The colour of a hurt number; white for an index that global setting 39 lacks.
    static Color HurtColor(int index);

    // Whether hurt numbers are shown; from the player's settings.
    static inline bool m_ShowHurtNumber = true;
    // Logs every damage and critical hit.
    static inline bool m_PrintHurtNumber = false;
    // Of the kill that won the stage: the result window brings the boss box there.
    static inline MonsterType m_LastDeadType{1};
    static inline Vec3 m_LastDeadPosition{};
    // Set by the kill that wins a stage, so that it is won once; cleared when a stage begins.
    static inline bool m_IsBattleFinish = false;

private:
    static inline bool m_HurtColorRead = false;
    static inline std::map<int, Color> m_HurtColor;
};

} // namespace spire
