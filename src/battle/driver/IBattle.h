// One battle on one stage map: the normal campaign or an elite stage. `BattleManager` holds the one that runs.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/save/save_all.h"

#include <memory>
#include <string>

namespace spire {

// Each kind replaces every operation but `BattleStart`; the base ones do nothing or answer what they hold.
class IBattle {
public:
    IBattle() = default;
    IBattle(const IBattle&) = delete;
    IBattle& operator=(const IBattle&) = delete;
    virtual ~IBattle() = default;

    // The save that the battle was created on, the same object for the whole run.
    virtual save_all& GetInputMessages() { return *m_BattleInputMessages; }
    virtual Save_BattleData& GetBattleData() { return GetInputMessages().m_BattleData; }
    // Keeps the save and starts loading the stage's map.
    virtual void OnCreate(std::shared_ptr<save_all> info) { m_BattleInputMessages = std::move(info); }
    virtual void BattleAwardStart(Vec3, Action) {}
    virtual void BattleResult(bool) {}
    // From the close of the start banner on, the stage's clock-driven work runs.
    void BattleStart() { m_BattleStart = true; }
    virtual int GetCurStage() { return 0; }
    virtual int GetMaxStage() { return 0; }
    virtual void FightBossAgain(bool) {}
    virtual void BattleRestartCommon() {}
    // After a won (true) or lost stage; ignored while a stage is being fought.
    virtual void BattleRestart(bool) {}
    virtual void OnLoadMap() {}
    virtual void LoadTowerScene() {}
    // Each frame while the battle plays.
    virtual void UpdateRender() {}
    // Each frame, paused or not.
    virtual void UpdateAny() {}
    virtual void OnRelease() {}

    bool IsBattleStart() const { return m_BattleStart; }

    // The bundle of the stage scene that is loaded. It outlives battles, so that the next one on the same scene
    // does not load it again.
    static inline std::string m_CurrentMapABName;

protected:
    std::shared_ptr<save_all> m_BattleInputMessages;
    bool m_BattleStart = false;
};

} // namespace spire
