// One battle on one stage map: the normal campaign or an elite stage. `BattleManager` holds the one that runs.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/save/save_all.h"

#include <memory>
#include <string>

namespace spire {

class AutoTower;
class BattleAward;
class BulletManager;
class MonsterSpawManager;
class PlacementManager;
class TowerMover;
class WorldSkill;

// Each kind replaces every operation but `BattleStart`; the base ones do nothing or answer what they hold.
class IBattle {
public:
    IBattle() = default;
    IBattle(const IBattle&) = delete;
    IBattle& operator=(const IBattle&) = delete;
    virtual ~IBattle() = default;

    virtual WorldSkill* GetWorldSkill() { return m_WorldSkill.get(); }
    virtual BulletManager* GetBulletManager() { return m_BulletManager.get(); }
    // The save that the battle was created on, the same object for the whole run.
    virtual save_all& GetInputMessages() { return *m_BattleInputMessages; }
    virtual Save_BattleData& GetBattleData() { return GetInputMessages().m_BattleData; }
    // Keeps the save and starts loading the stage's map.
    virtual void OnCreate(std::shared_ptr<save_all> info) { m_BattleInputMessages = std::move(info); }
    // Shows the boss box of the stage where the boss fell; `finishCall` runs once the box is done with. The box is
    // the one that the result drew, or a new one.
    virtual void BattleAwardStart(Vec3 pos, Action finishCall);
    // Decides the stage. A win's boss box is in the bag at once.
    virtual void BattleResult(bool) {}
    // From the close of the start banner on, the stage's clock-driven work runs.
    void BattleStart() { m_BattleStart = true; }
    virtual int GetCurStage() { return 0; }
    virtual int GetMaxStage() { return 0; }
    virtual void FightBossAgain(bool) {}
    virtual void BattleRestartCommon() {}
    // After a won (true) or lost stage; ignored while a stage is being fought.
    virtual void BattleRestart(bool) {}
    // Before the final save: what a decided result still owes the save, as its restart would have written it.
    virtual void SettleResult() {}
    virtual PlacementManager* GetPlacementManager() { return m_PlacementManager.get(); }
    virtual void OnLoadMap() {}
    virtual void LoadTowerScene() {}
    // Each frame while the battle plays.
    virtual void UpdateRender() {}
    // Each frame, paused or not.
    virtual void UpdateAny() {}
    virtual MonsterSpawManager* GetMonsterSpawManager() { return m_MonsterSpawMananger.get(); }
    virtual void OnRelease() {}

    TowerMover* GetTowerMover() { return m_TowerMover.get(); }
    // Null until the first boss box of this battle.
    BattleAward* GetBattleAward() { return m_BattleAward.get(); }
    bool IsBattleStart() const { return m_BattleStart; }
    // The stage whose result was decided last; the save may have moved on from it already.
    int GetResultStage() const { return m_ResultStage; }
    // Lasts as long as the battle: timers and callbacks tied to it do nothing once it is released.
    Guard GetGuard() const { return m_Alive; }

    // The bundle of the stage scene that is loaded. It outlives battles, so that the next one on the same scene
    // does not load it again.
    static inline std::string m_CurrentMapABName;

    std::shared_ptr<TowerMover> m_TowerMover;
    std::shared_ptr<PlacementManager> m_PlacementManager;
    std::shared_ptr<MonsterSpawManager> m_MonsterSpawMananger;
    std::shared_ptr<BulletManager> m_BulletManager;
    std::shared_ptr<WorldSkill> m_WorldSkill;
    std::shared_ptr<BattleAward> m_BattleAward;
    std::shared_ptr<AutoTower> m_AutoTower;

protected:
    // Loads the stage's scene bundle, unless it is loaded already, then readies the map and sends "StartGame".
    void LoadStageScene(const std::string& scene);
    // The managers of a new battle: mover, build positions, spawner with the stage's rows, bullet pools, registries
    // and automatic merger.
    void CreateManagers(const std::string& spawRows);
    // The mover and towers of a play-time frame, then, once the stage has started, the spawner, monsters and bullets;
    // false when it has not.
    bool UpdatePlay();
    // The towers' any-state step, the automatic merger and the booster clocks.
    void UpdateAnyState();
    // At a result and before a fight-boss restart: monsters, bullets and spawn rows gone.
    void ClearCombat();
    // The map is read: the mover, the saved or fixed towers, the monster paths; one audio listener stays.
    void ReadMap();
    void ReleaseManagers();
    // The scene bundle that a stage's global row names; empty without that row.
    static std::string SceneBundle(int abname);
    // Sends a scene command to the game-scene procedure.
    static void Send(const std::string& func, const std::string& data = "");
    // Draws the current stage's boss box into the bag and saves, for the result chain to show.
    void DrawAward();

    std::shared_ptr<save_all> m_BattleInputMessages;
    bool m_BattleStart = false;
    int m_ResultStage = 0;
    // The box that `DrawAward` drew waits to be shown.
    bool m_AwardWaiting = false;
    // Renewed at release.
    Lifetime m_Alive;
};

} // namespace spire
