// Tower growth: the towers of each type in order, the unlocking of a tower by its card or a star-up, the costs of the
// build steps, the growth dot, the total power and the texts of piece effects.
#pragma once

#include "config/rows/t_piecesBean.h"
#include "config/rows/t_towerBean.h"
#include "engine/core/Statics.h"
#include "framework/save/save_all.h"

#include <map>
#include <string>
#include <vector>

namespace spire {

// What one build step takes: materials and supplies, before the tech cut.
struct BuildStepCost {
    int m_Materials = 0;
    int m_Supplies = 0;
};

class TowerGrowUpManager : public Singleton<TowerGrowUpManager> {
public:
    // The special tower grows by other rules.
    static constexpr int kSpecialType = 4;
    static constexpr int kBuildMaterials = 3;
    static constexpr int kSuppliesPerBuildLevel = 10;
    static constexpr int kSuppliesPerIdleArea = 100;
    // Usable idle positions at most, the map's own among them.
    static constexpr int kMostIdleAreas = 15;

    // Once the tables and the language are there: groups the towers by type and listens to the bag.
    void Init();
    void Destroy();

    // The bag's change handler: the growth dot, then a card that arrives for a tower not yet owned unlocks it, once
    // the tower before it has its stars.
    void AddTowerItem(int type, int itemId, int cfgId, int changeCount);
    // Turns one held card into an owned tower; nothing without a card.
    void UnLockTower(int cfgId);
    // After `info` gained a star: the master bonuses of its type, and the next tower of its type, when its card is
    // held and the star is reached.
    void UpStar(const Save_TowerLevelInfo& info);
    // Writes the master bonuses of a tower type anew from the owned towers and their stars; whatever changes those
    // calls it, so that the bonuses are always the lines that the master window shows reached.
    static void UpdateMasterBonus(int type);

    bool IsUnlock(int cfgId) const { return GetTowerLevelInfo(cfgId) != nullptr; }
    // The owned record, or null.
    Save_TowerLevelInfo* GetTowerLevelInfo(int cfgId) const;
    Save_TowerLevelInfo* GetTower(int cfgId) const { return GetTowerLevelInfo(cfgId); }
    // 0 when not owned.
    int GetTowerStar(int cfgId) const;
    // Whether the card of a tower not yet owned may unlock it now.
    bool CanUnlock(const t_towerBeanHF& cfg) const;
    void ClearUnlock() { m_UnlockCfgIds.clear(); }

    // Whether a step can be paid now.
    bool IsRedBuildLevel() const;
    bool IsRedBuildPos() const;
    bool IsRedTowerStar() const;

    // Supplies after the tech cut, rounded half to even.
    int GetSupplyUse(int t_tower_money) const;
    // `level` is the build level, or the researched idle positions.
    static BuildStepCost GetBuildTowerLevelCost(int level);
    static BuildStepCost GetBuildTowerPosCost(int level);
    static int GetBuildTowerMaxPos() { return kMostIdleAreas; }
    // The full bars of the star window.
    static float GetMaxShootRange();
    static float GetMaxAttackSpeed();

    // Of every owned tower at its star. 0 before the game has been entered.
    double GetAllTowerFight() const;

    // One effect value as it is shown: a percentage cut to one decimal, or seconds for the two kinds of time.
    static std::string GetPercentString(int value, int type);
    // A piece's description; with `upLevel` above 0 and that level's row present, what it would gain.
    static std::string GetPiecesDesc(const t_piecesBeanHF& cfg, int upLevel);

    // By type, in file order.
    std::map<int, std::vector<const t_towerBeanHF*>> m_TowerCfgs;
    // Set by an activation and by a build-level step; the growth window refreshes the battle's towers while it is.
    bool m_NeedUpdateTowers = false;
    // Towers unlocked since the battle result last announced them.
    std::vector<int> m_UnlockCfgIds;
};

} // namespace spire
