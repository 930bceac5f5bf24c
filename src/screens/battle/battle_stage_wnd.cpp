/*
 * Shows the stage progress in one of two layouts, chosen once at opening by the battle type. In a
 * normal battle the strip follows OnChangeStage; in an elite one the wave label follows a render
 * event and the next spawn a half-second timer. OnOpen registers the handlers, the timer, the
 * guide step and the area that damage numbers avoid, and OnClose has to undo each of them.
 */
#include "screens/battle/battle_stage_wnd.h"

#include "battle/combat/Effects.h"
#include "battle/driver/BattleManager.h"
#include "battle/monsters/MonsterSpawManager.h"
#include "config/TextId.h"
#include "framework/events/EventHF.h"
#include "framework/timers/CounterManager.h"
#include "screens/common/full_window_wnd.h"
#include "screens/tutorial/GuideSteps.h"
#include "screens/tutorial/func_open_wnd.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

#include <cfloat>

namespace spire {
namespace {

const RegisterWindow<battle_stage_wnd, v_battle_stage_wnd> s_Window;

constexpr int kCountdownMs = 500;
// The spawner's wait time when no row is pending is the largest float; anything above half of it is none.
constexpr float kNoPendingRow = FLT_MAX / 2;

bool IsNormal() {
    return BattleManager::GetBattleType() == BattleType::Normal;
}

} // namespace

void battle_stage_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    // The controller sits on the strip's own scene object. The handle can stay empty, so its users
    // test it first.
    if (UITransform* strip = m_View.m_SceneObject)
        m_StageCtrl = strip->GetObject().GetComponent<StageCtrl>();
    RenderAPI::AddButtonClick(m_View.m_fightBoss, [this] { OnFightBoss(); });
    RenderAPI::AddButtonClick(m_View.m_btnWorld, [this] { OnBtnWorld(); });
    RenderAPI::AddButtonClick(m_View.m_btnWorld2, [this] { OnBtnWorld(); });
    RenderAPI::AddButtonClick(m_View.m_btnKeJi, [] { UIManager::OpenWindow("keji_wnd"); });
    // While the tech board is closed this mask is active, and a click on it explains why instead
    // of opening the board.
    RenderAPI::AddButtonClick(m_View.m_KeJiMask, [] { tip_wnd::Show(TextId::kTechBoardClosed); });
}

void battle_stage_wnd::OnOpen() {
    IBattle* battle = BattleManager::GetBattle();
    if (IsNormal()) {
        // Init places the strip on the current stage at opening; later moves go through
        // ChangeStage.
        if (StageCtrl* strip = m_StageCtrl; strip && battle)
            strip->Init(battle->GetBattleData().m_Stage);
        RenderAPI::SetActive(m_View.m_normal_stage, true);
        RenderAPI::SetActive(m_View.m_elite_stage, false);
    } else {
        RenderAPI::SetActive(m_View.m_normal_stage, false);
        RenderAPI::SetActive(m_View.m_elite_stage, true);
    }
    // No wave event has arrived yet, so the label starts at wave 1.
    OnEliteWave(1);
    RenderAPI::GRenderEvent().OnWaveChanged.Add(this, &battle_stage_wnd::OnEliteWave);
    // The timer is started for both battle types; its id is kept because OnClose removes it by
    // hand.
    m_EliteCount = CounterManager::GetInstance().AddCounter(Opening(), kCountdownMs, 0, [this] { OnCountdown(); });
    EventHF::GetInstance().OnFuncOpen.Add(this, &battle_stage_wnd::UpdateOpenFunc);
    UpdateOpenFunc(0);
    RenderAPI::GRenderEvent().OnWaitChangeMap.Add(this, &battle_stage_wnd::OnWaitChangeMap);
    RenderAPI::SetActive(m_View.m_eff_click_world, false);
    // Where the road comes in at the top, damage numbers would rise under the strip.
    if (const ZUIImage* strip = m_View.m_bg)
        HurtNumber::KeepBelow(strip->GetRect(), UIManager::m_UICamera);
    if (BattleManager::GetBattleType() == BattleType::Normal)
        GuideSteps::Offer(this, {{1100, FuncId::科技, GuideSteps::ObjectOf(m_View.m_btnKeJi), true}});
}

void battle_stage_wnd::OnClose() {
    GuideSteps::Withdraw(this);
    // The area lives outside this window and refers to the strip's rectangle, so it must be
    // cleared before the strip goes.
    HurtNumber::KeepBelow(nullptr, nullptr);
    RenderAPI::GRenderEvent().OnWaveChanged.Remove(this, &battle_stage_wnd::OnEliteWave);
    EventHF::GetInstance().OnFuncOpen.Remove(this, &battle_stage_wnd::UpdateOpenFunc);
    RenderAPI::GRenderEvent().OnWaitChangeMap.Remove(this, &battle_stage_wnd::OnWaitChangeMap);
    CounterManager::GetInstance().RemoveCounter(m_EliteCount);
    // INT_MIN marks that no timer is running, as in the field's initial value.
    m_EliteCount = INT_MIN;
}

void battle_stage_wnd::OnChangeStage() {
    IBattle* battle = BattleManager::GetBattle();
    // An elite battle leaves the strip alone, since its layout is hidden there and was never given
    // a stage.
    if (StageCtrl* strip = m_StageCtrl; strip && battle && IsNormal())
        strip->ChangeStage(battle->GetBattleData().m_Stage);
}

void battle_stage_wnd::OnEliteWave(int wave) {
    RenderAPI::SetTextLan(m_View.m_txtEliteStage, TextId::kWave, wave);
}

void battle_stage_wnd::OnCountdown() {
    IBattle* battle = BattleManager::GetBattle();
    const MonsterSpawManager* spawner = battle ? battle->GetMonsterSpawManager() : nullptr;
    // Without a battle or a spawner the wait becomes FLT_MAX, which counts as no pending row and
    // leads to the final-wave text.
    const float wait = spawner ? spawner->GetSpawWaitTime() : FLT_MAX;
    // The spawner's value is a point on the battle clock, not a duration. With a row due at 42.8
    // and the clock at 40.0, 2.8 s are left and the cast shows 2.
    const float left = wait - BattleManager::m_battleTime;
    if (wait < kNoPendingRow && left > 0)
        RenderAPI::SetTextLan(m_View.m_txtEliteSpaw, TextId::kNextWaveIn, static_cast<int>(left));
    else
        RenderAPI::SetTextLan(m_View.m_txtEliteSpaw, TextId::kFinalWave, 0);
}

void battle_stage_wnd::UpdateOpenFunc(int) {
    // The mask goes away only when the feature is open and the battle is normal, so in an elite
    // battle the tech board stays shut even for a player who has it.
    RenderAPI::SetActive(m_View.m_KeJiMask, !func_open_wnd::IsOpenFunc(FuncId::科技) || !IsNormal());
}

void battle_stage_wnd::OnWaitChangeMap(bool wait) {
    // The effect on the world button lasts as long as the map change is awaited.
    RenderAPI::SetActive(m_View.m_eff_click_world, wait);
}

void battle_stage_wnd::OnFightBoss() {
    // The button disappears before the battle is asked, so a quick second press cannot ask again.
    RenderAPI::SetActive(m_View.m_fightBoss, false);
    if (IBattle* battle = BattleManager::GetBattle())
        battle->FightBossAgain(true);
}

void battle_stage_wnd::OnBtnWorld() {
    const auto frame = UIManager::OpenWindowEX<full_window_wnd>();
    // The weak pointer keeps the frame's own callback from holding the frame alive; lock gives the
    // stage window its parent when the callback runs.
    frame->SetOpenUICall([frame = std::weak_ptr(frame)] { UIManager::OpenWindow("stage_select_wnd", frame.lock()); });
}

} // namespace spire
