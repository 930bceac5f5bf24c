// The event hub of the game logic.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Statics.h"

#include <string>

namespace spire {

struct EventHF : Singleton<EventHF> {
    Event<void()> OnStartTestPerformanceEvent;
    Event<void(int)> OnPlayerEnterEvent;
    Event<void(const std::string& path, bool red)> OnRedPointValueChange;
    Event<void()> OnCameraPositionChangedEvent;
    Event<void(int)> OnStartLoadLevelEvent;
    Event<void(int, int)> OnNetStateChanged;
    Event<void(int64_t)> OnChangeMySelfEvent;
    Event<void(int)> OnPingChangeEvent;
    Event<void(int)> OnCameraTargetChangedEvent;
    Event<void(int, int)> OnHurtEvent;
    Event<void(int, int)> OnPropertyChangedEvent;
    Event<void(int)> OnScoreChangeEvent;
    Event<void()> OnObjectPositionChangedEvent;
    Event<void(int)> OnTimeChangeEvent;
    Event<void(int result)> OnLoginGateWayResult;
    // The start banner has closed.
    Event<void()> OnBattleStart;
    Event<void()> OnReadyAll;
    Event<void(int)> OnChooseActor;
    Event<void(int)> OnChooseMan;
    Event<void()> OnChangeWorldSkill;
    Event<void(int kind, int id)> OnTowerInfoChange;
    Event<void(int towerKind, int slot)> OnPiecesChange;
    Event<void(int techKind, int slot)> OnKeJiPiecesChange;
    // The feature is already marked open in the save.
    Event<void(int featureId)> OnFuncOpen;
    // Whether the tower button, the shop button and the speed button should draw attention.
    Event<void(bool red)> OnRedGetTower;
    Event<void(bool red)> OnShopFree;
    Event<void(bool show)> OnTipsDoubleSpeed;
    // A day turned while the game ran, and renewed the daily tasks or the elite tickets.
    Event<void()> OnNewDay;
};

} // namespace spire
