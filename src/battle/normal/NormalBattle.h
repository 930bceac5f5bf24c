// The campaign: the numbered stages of the map table, played one after another on their scenes.
#pragma once

#include "battle/driver/IBattle.h"

namespace spire {

class NormalBattle : public IBattle {
public:
    // Brings a stage that has no row to the nearest one that has, so that the map always loads.
    void OnCreate(std::shared_ptr<save_all> info) override;
    // A won boss stage puts its box into the bag and saves at once, with the win; the save moves on at the restart,
    // at the final save of a game closed before it, or at the next launch of one that ended otherwise.
    void BattleResult(bool success) override;
    void SettleResult() override;
    int GetCurStage() override { return GetBattleData().m_Stage; }
    int GetMaxStage() override { return GetBattleData().m_MaxStage; }
    void FightBossAgain(bool click) override;
    void BattleRestartCommon() override;
    // Onto the next stage after a win and by the loss's rule after a loss; a win that was decided counts.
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
    // The win's rule: the next stage, unless it is the last one or a boss that the player must choose to fight,
    // saved at once. False when the stage has no row.
    bool RecordWin();
    // Whether the current stage was won and the save has not moved on yet; forgets it.
    bool TakePendingWin();
    // Unlocks the stage's areas and reads the build positions again.
    void InitFightArea();
    void UnlockAreas();
};

} // namespace spire
