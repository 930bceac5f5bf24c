// The campaign: the numbered stages of the map table, played one after another on their scenes.
#pragma once

#include "battle/driver/IBattle.h"

namespace spire {

class NormalBattle : public IBattle {
public:
    // Brings a stage that has no row to the nearest one that has, so that the map always loads.
    void OnCreate(std::shared_ptr<save_all> info) override;
    void BattleResult(bool success) override;
    int GetCurStage() override { return GetBattleData().m_Stage; }
    int GetMaxStage() override { return GetBattleData().m_MaxStage; }
    void FightBossAgain(bool click) override;
    void BattleRestartCommon() override;
    void BattleRestart(bool success) override;
    void OnLoadMap() override;
    void UpdateRender() override;
    void UpdateAny() override;
    void LoadTowerScene() override;
    void OnRelease() override;

    // Loads the stage's scene, unless it is loaded already, and then announces the map.
    void LoadScene(int stage);
    // The bundle of the stage's scene; empty for a stage without a row.
    static std::string SceneOf(int stage);

    // Real seconds at creation and at each restart.
    double m_BattleStartTime = 0;

private:
    // Unlocks the stage's areas and reads the build positions again.
    void InitFightArea();
    void UnlockAreas();
};

} // namespace spire
