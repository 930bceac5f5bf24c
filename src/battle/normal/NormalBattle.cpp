/*
 * Runs the numbered stages from the stage number in the save: it loads that stage's scene, ends
 * its fight with a result and picks the stage to play next. A win passes through two steps:
 * BattleResult only marks it in m_WonStage, and the next restart or SettleResult takes the mark
 * and moves the save on through RecordWin. A restart resets the shared battle state first and
 * starts the monsters last, unless the next stage has another scene, in which case it asks for a
 * change of map and stops there.
 */
#include "battle/normal/NormalBattle.h"

#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterSpawManager.h"
#include "battle/placement/PlacementManager.h"
#include "battle/skill/WorldSkill.h"
#include "battle/towers/Tower.h"
#include "config/TextId.h"
#include "config/rows/t_mapBean.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/save/SaveManager.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

// Registers the factory during static initialisation, so the manager can make this battle from its
// type alone.
const struct Registration {
    Registration() {
        BattleManager::RegisterKind(BattleType::Normal, [] { return std::unique_ptr<IBattle>(new NormalBattle); });
    }
} s_Registration;

constexpr std::string_view kMapNotFound = "地图未找到";

// A stage without a row counts as no boss, so callers need not check for the row first.
bool IsBoss(int stage) {
    const t_mapBeanHF* row = t_mapBeanHF::GetConfig(stage);
    return row && row->t_boss == 1;
}

std::string SpawRowsOf(int stage) {
    const t_mapBeanHF* row = t_mapBeanHF::GetConfig(stage);
    return row ? row->t_spaw_monster : "";
}

} // namespace

std::string NormalBattle::SceneOf(int stage) {
    const t_mapBeanHF* row = t_mapBeanHF::GetConfig(stage);
    return row ? SceneBundle(row->t_abname) : "";
}

void NormalBattle::OnCreate(std::shared_ptr<save_all> info) {
    IBattle::OnCreate(std::move(info));
    Save_BattleData& data = GetBattleData();
    if (!t_mapBeanHF::GetConfig(data.m_Stage)) {
        // A win still marked for the missing stage no longer equals the corrected number, so
        // SettleResult drops it below.
        const int nearest = t_mapBeanHF::NearestKey(data.m_Stage);
        Log::Warning("t_mapBean.csv has no stage {0}: the battle goes on at stage {1}", data.m_Stage, nearest);
        data.m_Stage = nearest;
        data.m_MaxStage = std::max(data.m_MaxStage, nearest);
    }
    // The process ended in the chain after a win, before the save moved on; a close would have settled it.
    SettleResult();
    // SettleResult may have moved m_Stage on, so the scene and the spawn rows are read from the
    // save only after it.
    LoadScene(data.m_Stage);
    CreateManagers(SpawRowsOf(data.m_Stage));
    m_BattleStartTime = Time::Real();
    DamageCal::BeginStage();
}

void NormalBattle::LoadScene(int stage) {
    const std::string scene = SceneOf(stage);
    if (scene.empty()) {
        Log::Error("{0} {1}: no scene for it in t_mapBean.csv and t_globalBean.csv", kMapNotFound, stage);
        return;
    }
    LoadStageScene(scene);
}

void NormalBattle::OnLoadMap() {
    InitFightArea();
    ReadMap();
}

void NormalBattle::InitFightArea() {
    // Unlocking comes first, because the placement manager's OnLoadMap decides from the unlock map
    // which fight areas are active.
    UnlockAreas();
    if (m_PlacementManager)
        m_PlacementManager->OnLoadMap();
}

void NormalBattle::UnlockAreas() {
    const t_mapBeanHF* row = t_mapBeanHF::GetConfig(GetCurStage());
    if (!row || row->t_active_area.empty())
        return;
    // Keys are only added here, so areas opened by earlier stages stay open. A text of "16+17"
    // unlocks 16 and 17, and a part that is no number is logged while the others still count.
    auto& unlocked = GetInputMessages().m_AreaUnlock.m_AreaUnlockId;
    for (const std::string_view area : Split(row->t_active_area, '+')) {
        if (const std::optional<int> id = ParseNumber<int>(area))
            unlocked[*id] = true;
        else
            Log::Error("t_mapBean.csv: stage {0}: \"{1}\" is not a build position", row->t_id, area);
    }
}

void NormalBattle::LoadTowerScene() {
    RenderEvent& events = RenderAPI::GRenderEvent();
    const int stage = GetCurStage();
    // In these two guide steps the saved towers are neither placed nor dropped; their records stay
    // as they are.
    if ((events.IsGuideGroup(0) && stage == 1) || (events.IsGuideGroup(1) && stage == 2))
        return;
    SaveList<Save_TowerSceneInfo>& towers = GetInputMessages().m_CardData.m_TowerSceneInfo;
    // From the last record to the first, so that dropping one leaves the walk in place.
    for (size_t i = towers.size(); i-- > 0;) {
        if (!towers[i] || !Tower::CreateTower(*towers[i])) {
            Log::Warning("a saved tower ({0}) cannot stand on the map and is dropped",
                         towers[i] ? towers[i]->m_CfgId : 0);
            towers.erase(towers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void NormalBattle::UpdateRender() {
    if (UpdatePlay() && m_WorldSkill)
        m_WorldSkill->Update();
}

void NormalBattle::UpdateAny() {
    UpdateAnyState();
}

void NormalBattle::BattleResult(bool success) {
    ClearCombat();
    m_ResultStage = GetCurStage();
    // A boss's box is in the bag before the result shows, saved with the win; the stage that the win leads to is
    // the restart's, or the final save's when the game closes before it, or the next launch's.
    GetBattleData().m_WonStage = success ? m_ResultStage : 0;
    if (success && DamageCal::m_LastDeadType == MonsterType::Boss)
        DrawAward();
    Send("BattleResult", success ? "true" : "false");
    // BattleRestart returns at once while this is true, so it must be cleared before a restart can
    // follow.
    m_BattleStart = false;
    if (m_WorldSkill)
        m_WorldSkill->Destroy();
    RenderAPI::GRenderEvent().OnStageBattleEnd(m_ResultStage, success);
}

// Suppose stage 10 is a boss. The first win at 9, with a maximum of 9, goes on to 10 and raises
// the maximum to 10. After a loss there leads back to 9, a win at 9 finds 10 equal to the maximum
// and stays at 9.
bool NormalBattle::RecordWin() {
    Save_BattleData& data = GetBattleData();
    const int stage = data.m_Stage;
    data.m_MaxStage = std::max(data.m_MaxStage, stage);
    int next = stage + 1;
    if (!t_mapBeanHF::GetConfig(next)) {
        RenderAPI::GRenderEvent().OnShowTip(RenderAPI::GetTextByLanId(TextId::kLastStage));
        next = stage;
    }
    // After the last stage, next is the current stage again, so this fails only when that one has
    // no row either; m_Stage is then left unchanged and nothing is saved.
    if (!t_mapBeanHF::GetConfig(next)) {
        Log::Error(kMapNotFound);
        return false;
    }
    // The boss is fought by choice, from the stage panel, so a win before it replays the stage.
    if (IsBoss(next) && next == data.m_MaxStage)
        next = stage;
    data.m_Stage = next;
    if (next > data.m_MaxStage) {
        data.m_MaxStage = next;
        RenderAPI::GRenderEvent().OnMaxStageChange(data.m_MaxStage);
    }
    SaveManager::GetInstance().SaveDataManual();
    return true;
}

bool NormalBattle::TakePendingWin() {
    Save_BattleData& data = GetBattleData();
    // The exchange clears the mark whatever the comparison gives, so a win is taken at most once
    // and a mark for another stage is dropped. The zero test keeps an unset mark from matching an
    // unset stage.
    return std::exchange(data.m_WonStage, 0) == data.m_Stage && data.m_Stage != 0;
}

void NormalBattle::SettleResult() {
    if (TakePendingWin())
        RecordWin();
}

void NormalBattle::FightBossAgain(bool click) {
    constexpr double kLeastSecondsAfterStart = 1;
    // A click counts only during a fight that began at least one real second ago; calls with click
    // false skip both conditions.
    if (click && (!m_BattleStart || Time::Real() - m_BattleStartTime < kLeastSecondsAfterStart))
        return;
    // Raised before the restart, because the area unlocks and the spawn rows below are looked up
    // by the current stage.
    GetBattleData().m_Stage += 1;
    ClearCombat();
    SaveManager::GetInstance().SaveDataManual();
    BattleRestartCommon();
    if (m_MonsterSpawMananger)
        m_MonsterSpawMananger->Init(SpawRowsOf(GetCurStage()));
    Send("StartGameAgain");
}

void NormalBattle::BattleRestartCommon() {
    BattleManager::Restart();
    m_BattleStartTime = Time::Real();
    if (m_WorldSkill)
        m_WorldSkill->Init();
    // This sets the areas' m_TowerId back to kNoTower, so it runs before the towers restart; the
    // other order would wipe whatever they had entered there.
    InitFightArea();
    Tower::RestartTowers();
    DamageCal::BeginStage();
}

void NormalBattle::BattleRestart(bool success) {
    if (m_BattleStart)
        return;
    // The result that was decided counts, whatever asks for the restart.
    success = TakePendingWin() || success;
    Save_BattleData& data = GetBattleData();
    // Kept from before RecordWin changes m_Stage, so that the old and new scenes can be compared.
    const int stage = data.m_Stage;
    m_BattleStartTime = Time::Real();

    int next = stage;
    if (success) {
        if (!RecordWin())
            return;
        next = data.m_Stage;
        BattleRestartCommon();
        if (SceneOf(next) != SceneOf(stage)) {
            // The spawner is not started and StartGameAgain is not sent on this path, since the
            // new stage's map is not loaded yet.
            RenderAPI::GRenderEvent().OnWaitChangeMap(true);
            return;
        }
    } else {
        data.m_MaxStage = std::max(data.m_MaxStage, stage);
        // A loss at 5 leads to 4, and a loss at 1 stays at 1. Just below a boss that is the
        // highest stage reached, such as 9 under 10, the player stays too.
        next = stage >= 2 ? stage - 1 : stage;
        if (IsBoss(data.m_MaxStage) && stage == data.m_MaxStage - 1)
            next = stage;
        if (!t_mapBeanHF::GetConfig(next))
            return Log::Error(kMapNotFound);
        // A loss never drops the player onto a boss, nor onto another scene.
        if (IsBoss(next) || SceneOf(next) != SceneOf(stage))
            next = stage;
        data.m_Stage = next;
        SaveManager::GetInstance().SaveDataManual();
        BattleRestartCommon();
    }
    // Reached only when the scene stays the same, so the monsters can start on the map that is
    // already loaded.
    if (m_MonsterSpawMananger)
        m_MonsterSpawMananger->Init(SpawRowsOf(next));
    Send("StartGameAgain");
}

void NormalBattle::OnRelease() {
    ReleaseManagers();
    Log::Info("释放battle成功");
}

} // namespace spire
