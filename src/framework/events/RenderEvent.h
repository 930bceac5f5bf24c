// The event hub of the screen side: the battle, the bag and growth raise; windows and managers listen.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Statics.h"

#include <string>

namespace spire {

struct RenderEvent : Singleton<RenderEvent> {
    Event<void(int state)> OnNetStateChanged;
    Event<void(int state)> OnFightNetStateChanged;
    // A scene command, from the battle to the game-scene procedure.
    Event<std::string(const std::string& func, const std::string& param)> OnCallFunction;
    Event<void()> OnCameraDirty;
    Event<void(int rst, int sceneId)> OnChangeSceneResult;
    Event<void(const std::string& tips)> OnShowTip;
    Event<void()> OnGameResult;
    // Gold. The other currencies come as item changes.
    Event<void()> OnMoneyChanged;
    Event<void(int id, float x, float y, float z)> OnHudPositon;
    Event<void(int id, int level)> OnHudLevel;
    Event<void(int id)> OnTowerDestroy;
    Event<void(int id, int type)> OnMonsterDead;
    Event<void(int id, double hurt, int who)> OnMonsterHurt;
    // `type` is an `ItemType`, `itemId` the bag entry's instance id, and `changeNum` is negative for a loss.
    Event<void(int type, int itemId, int cfgId, int changeNum)> OnItemChange;
    Event<void()> OnLevelUpTower;
    Event<void()> OnAutoLevelUpTower;
    // `call` credits the coins; the listener runs it when its coin has landed.
    Event<void(Vec3 pos, Action call)> OnGainCoin;
    Event<void(int64_t count)> OnGainCoinTip;
    Event<void(int maxStage)> OnMaxEliteStageChange;
    Event<void(int maxStage)> OnMaxStageChange;
    Event<void()> OnPowerChange;
    Event<void(Vec3 pos)> OnShowBattleAwardBox;
    Event<void(int stageId, bool isWin)> OnStageBattleEnd;
    Event<void(int stageId, bool isWin)> OnEliteBattleEnd;
    Event<void(int wave)> OnWaveChanged;
    Event<void(bool wait)> OnWaitChangeMap;
    // Whether the tutorial wants the stage to start without towers.
    Event<bool(int group)> IsGuideGroup;
    Event<void(Vec3 position)> OnNewAreaUnlock;
};

} // namespace spire
