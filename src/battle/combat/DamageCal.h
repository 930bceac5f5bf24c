// Damage dealt to monsters, the hurt numbers it shows and the win that the last kill brings.
#pragma once

namespace spire {

class DamageCal {
public:
    // Whether hurt numbers are shown; from the player's settings.
    static inline bool m_ShowHurtNumber = true;
    // Set by the kill that wins a stage, so that it is won once; cleared when a stage begins.
    static inline bool m_IsBattleFinish = false;
};

} // namespace spire
