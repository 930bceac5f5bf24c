// An elite stage: a fixed set of towers, a purse of its own, played once per entry.
#pragma once

#include "battle/driver/IBattle.h"

#include <map>
#include <vector>

namespace spire {

class EliteBattle : public IBattle {
public:
    // Fills the elite purse from the stage's row and loads its map.
    void OnCreate(std::shared_ptr<save_all> info) override;
    void BattleResult(bool success) override;
    int GetCurStage() override { return GetBattleData().m_EliteStage; }
    int GetMaxStage() override { return GetBattleData().m_EliteStage; }
    void OnLoadMap() override;
    // Places the stage's fixed towers, which are never saved.
    void LoadTowerScene() override;
    void UpdateRender() override;
    void UpdateAny() override;
    void OnRelease() override;

    void LoadScene(int stage);
    // The bundle of the elite stage's scene; empty for a stage without a row.
    static std::string SceneOf(int stage);
    // One of the stage's tower kinds, drawn evenly: a purchase builds its tower from it. Null for an empty set.
    const Save_TowerSceneInfo* GetRandomTowerBean();

    // The first record of each tower configuration in the stage's set, and their ids in order of appearance.
    std::map<int, Save_TowerSceneInfo> m_TowerBeans;
    std::vector<int> m_TowerBeanKeys;
};

} // namespace spire
