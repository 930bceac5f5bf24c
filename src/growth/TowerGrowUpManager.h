// Tower growth: the towers of each type in order, the unlocking of a tower by its card, and the total power.
#pragma once

#include "config/rows/t_towerBean.h"
#include "engine/core/Statics.h"

#include <map>
#include <vector>

namespace spire {

class TowerGrowUpManager : public Singleton<TowerGrowUpManager> {
public:
    // The special tower grows by other rules.
    static constexpr int kSpecialType = 4;

    // Once the tables and the language are there: groups the towers by type and listens to the bag.
    void Init();
    void Destroy();

    // A card that arrives for a tower not yet owned unlocks it, once the tower before it has its stars.
    void AddTowerItem(int type, int itemId, int cfgId, int changeCount);
    // Of every owned tower at its star. 0 before the game has been entered.
    double GetAllTowerFight() const;

    // By type, in file order.
    std::map<int, std::vector<const t_towerBeanHF*>> m_TowerCfgs;
    // Towers unlocked since the battle result last announced them.
    std::vector<int> m_UnlockCfgIds;
};

} // namespace spire
