// An elite stage: a fixed set of towers, a purse of its own, played once per entry.
#pragma once

#include "battle/driver/IBattle.h"

#include <map>
#include <vector>

namespace spire {

class EliteBattle : public IBattle {
public:
    // Elite stages come in maps of this many.
    static constexpr int kMapStageCount = 5;

    // Fills the elite purse from the stage's row and loads its map.
    void OnCreate(std::shared_ptr<save_all> info) override;
    // A win moves the elite progress on and puts the stage's box into the bag, and saves at once: the ticket was
    // spent before the fight, so a game closed anywhere in the result chain keeps all three.
    void BattleResult(bool success) override;
    // The stage being fought, also once its win has moved the save on.
    int GetCurStage() override { return m_Stage; }
    int GetMaxStage() override { return m_Stage; }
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
    // After a won elite stage: the next stage to fight, and the chest's stamp when the won one closed its map.
    static void OnStageWon(Save_BattleData& data, int64_t now);

    // The first record of each tower configuration in the stage's set, and their ids in order of appearance.
    std::map<int, Save_TowerSceneInfo> m_TowerBeans;
    std::vector<int> m_TowerBeanKeys;

private:
    int m_Stage = 0;
};

} // namespace spire
