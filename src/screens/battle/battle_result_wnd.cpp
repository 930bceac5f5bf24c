/*
 * Plays the outcome of a stage and then leads the battle on through a few short delays. OnOpen
 * starts the sound, ShowResult picks the picture and the follow-up, and NormalChain or EliteChain
 * hands over to the award box, the unlock windows, the stage selection or BattleRestart. The
 * window is already closed when the last of these steps run, so they carry copied values instead
 * of the window, and the sound and the defeat count are static.
 */
#include "screens/battle/battle_result_wnd.h"

#include "battle/award/BattleSounds.h"
#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "config/rows/t_mapBean.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/events/EventHF.h"
#include "framework/timers/CounterManager.h"
#include "growth/TowerGrowUpManager.h"
#include "player/analytics/AttributionMgr.h"
#include "screens/common/full_window_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<battle_result_wnd, v_battle_result_wnd> s_Window;

constexpr int kShowMs = 100;
constexpr int kNormalChainMs = 1000;
constexpr int kEliteChainMs = 2000;
constexpr int kRestartMs = 1000;
constexpr int kEliteSelectMs = 1000;

// Whatever is deferred acts on the battle that it was made for, and on no later one.
Guard BattleGuard() {
    // Without a battle the guard hangs on a temporary Lifetime that ends with this statement, so
    // it is tied to no battle.
    IBattle* battle = BattleManager::GetBattle();
    return battle ? battle->GetGuard() : Guard(Lifetime());
}

void OpenEliteSelection(bool won) {
    const auto frame = UIManager::OpenWindowEX<full_window_wnd>();
    // The frame is captured weakly because the callback is handed to that same frame; a strong
    // pointer there would let the frame keep itself alive.
    frame->SetOpenUICall(
        [frame = std::weak_ptr(frame), won] { UIManager::OpenWindow("elite_stage_select_wnd", frame.lock(), {won}); });
}

// The new build position's window, which restarts the battle as it closes; or the restart at once.
void RestartThroughArea(int area) {
    if (area == battle_result_wnd::kNoArea) {
        battle_result_wnd::BattleRestart(true);
        return;
    }
    UIManager::OpenWindow("new_area_unlock_wnd", nullptr,
                          {Action([] { battle_result_wnd::BattleRestart(true); }), area});
}

// One new tower's window after the other, then the build position's.
void ShowUnlockedTowers(std::shared_ptr<std::vector<int>> towers, int area, Guard battle) {
    if (!battle.IsAlive())
        return;
    if (towers->empty()) {
        // NormalChain skips this function when nothing was unlocked, so Play is reached only after
        // at least one tower window.
        RestartThroughArea(area);
        BattleManager::Play();
        return;
    }
    // The list is shared from one window's action to the next and shrinks by one each time. With
    // {3, 5} the window of 3 opens and {5} remains, its action opens the window of 5, and the
    // action of that one finds the list empty and goes on to the build position.
    const int tower = towers->front();
    towers->erase(towers->begin());
    UIManager::OpenWindow("new_tower_unlock_wnd", nullptr,
                          {tower, Action([towers = std::move(towers), area, battle = std::move(battle)] {
                               ShowUnlockedTowers(towers, area, battle);
                           })});
}

} // namespace

void battle_result_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
}

void battle_result_wnd::OnOpen() {
    // The outcome arrives as text: exactly "true" is a victory, and every other string is a
    // defeat.
    const bool success = Param<std::string>(0) == "true";
    const auto battleType = Param<BattleType>(1, BattleType::Normal);
    RenderAPI::SetActive(m_View.m_battle_success, false);
    RenderAPI::SetActive(m_View.m_battle_failed, false);
    IBattle* battle = BattleManager::GetBattle();
    const bool elite = BattleManager::GetBattleType() == BattleType::Elite;
    AttributionMgr::battle_result(battle ? battle->GetResultStage() : 0, elite, success);
    m_BattleResultMusic =
        AudioManager::GetInstance().Play2D(success ? BattleSounds::kVictory : BattleSounds::kDefeat, MuteGroup::Music);
    // The action holds a bare `this`, so the counter is bound to this opening of the window.
    CounterManager::GetInstance().AddCounter(
        Opening(), kShowMs, 1, [this, success, battleType] { ShowResult(success, static_cast<int>(battleType)); });
}

void battle_result_wnd::ShowResult(bool success, int battleType) {
    RenderAPI::SetActive(m_View.m_battle_failed, !success);
    RenderAPI::SetActive(m_View.m_battle_success, success);
    // This has to come before the chains are scheduled, because NormalChain reads the area that it
    // stores.
    SetNewActiveArea();
    if (battleType == static_cast<int>(BattleType::Normal)) {
        // Counts normal defeats in a row across openings, as the counter is static and a victory
        // clears it. With the threshold at 1 the first defeat already raises the double-speed tip
        // and resets the count, so each normal defeat shows it.
        if (success) {
            m_BattleFailCount = 0;
        } else if (++m_BattleFailCount >= 1) {
            m_BattleFailCount = 0;
            EventHF::GetInstance().OnTipsDoubleSpeed(true);
        }
        CounterManager::GetInstance().AddCounter(Opening(), kNormalChainMs, 1,
                                                 [this, success] { NormalChain(success); });
    } else {
        CounterManager::GetInstance().AddCounter(Opening(), kEliteChainMs, 1, [this, success] { EliteChain(success); });
    }
}

void battle_result_wnd::SetNewActiveArea() {
    m_HasNewActiveArea = kNoArea;
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return;
    const save_all& save = battle->GetInputMessages();
    // Reads the row after the saved stage: with m_Stage at 4 it is row 5. If that row lists
    // "3+7+9" and the save already holds 9, the result is 7. Parts that are no number are skipped.
    const auto* row = t_mapBean::GetConfig(save.m_BattleData.m_Stage + 1);
    if (!row || row->t_active_area.empty())
        return;
    for (const std::string_view text : Split(row->t_active_area, '+')) {
        const auto area = ParseNumber<int>(text);
        if (area && !save.m_AreaUnlock.m_AreaUnlockId.contains(*area))
            m_HasNewActiveArea = *area;
    }
}

void battle_result_wnd::NormalChain(bool success) {
    // Holds the window until the function returns, since Close at the end could otherwise release
    // the last reference to it.
    const WindowPtr self = shared_from_this();
    IBattle* battle = BattleManager::GetBattle();
    if (success && battle && DamageCal::m_LastDeadType == MonsterType::Boss) {
        // Area and guard are captured by value because the window closes below, before the box is
        // done. The second guard travels on with the tower windows, whose actions run long after
        // the guarded callback has returned.
        battle->BattleAwardStart(DamageCal::m_LastDeadPosition,
                                 Guarded(BattleGuard(), [area = m_HasNewActiveArea, battle = BattleGuard()] {
                                     auto& unlocked = TowerGrowUpManager::GetInstance().m_UnlockCfgIds;
                                     if (unlocked.empty()) {
                                         RestartThroughArea(area);
                                         return;
                                     }
                                     Log::Info("当前需要解锁显示的塔数量：{0}", unlocked.size());
                                     // Taking the ids out of the growth manager empties its list,
                                     // so a later stage does not announce the same towers again.
                                     auto towers = std::make_shared<std::vector<int>>(std::exchange(unlocked, {}));
                                     ShowUnlockedTowers(std::move(towers), area, battle);
                                 }));
    } else if (success) {
        RestartThroughArea(std::exchange(m_HasNewActiveArea, kNoArea));
    } else {
        BattleRestart(false);
    }
    Close();
}

void battle_result_wnd::EliteChain(bool success) {
    const WindowPtr self = shared_from_this();
    Close();
    IBattle* battle = BattleManager::GetBattle();
    if (success && battle) {
        // A victory waits for the award box and one more second before the selection opens; a
        // defeat goes there directly. Neither path uses the window any more, which is already
        // closed here.
        battle->BattleAwardStart(DamageCal::m_LastDeadPosition, Guarded(BattleGuard(), [] {
                                     CounterManager::GetInstance().AddCounter(kEliteSelectMs, 1,
                                                                              [] { OpenEliteSelection(true); });
                                 }));
    } else {
        OpenEliteSelection(false);
    }
}

void battle_result_wnd::BattleRestart(bool result) {
    // The counter is bound to the battle and not to the window, because NormalChain closes the
    // window right after asking for the restart.
    CounterManager::GetInstance().AddCounter(BattleGuard(), kRestartMs, 1, [result] {
        // The exchange clears the static handle as it reads it, so a sound is stopped once and a
        // second restart finds none.
        if (const AudioManager::Sound music = std::exchange(m_BattleResultMusic, nullptr))
            AudioManager::GetInstance().StopAudio(music);
        if (IBattle* battle = BattleManager::GetBattle())
            battle->BattleRestart(result);
    });
}

} // namespace spire
