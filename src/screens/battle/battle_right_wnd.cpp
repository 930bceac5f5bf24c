/*
 * Keeps the world skill's button and the more button's mark current while the panel is open. A
 * repeating timer and the skill-changed event both end in OnUpdateSkill, which reads the charge
 * afresh from the battle's data, so the panel stores no charge of its own. OnOpen sets up the
 * timer, the event handlers and the guide steps, and OnClose withdraws them. The mark is not on
 * the timer: RefhreshRedPoint must be called when tasks or the sign-in change.
 */
#include "screens/battle/battle_right_wnd.h"

#include "battle/driver/BattleManager.h"
#include "battle/skill/WorldSkill.h"
#include "framework/events/EventHF.h"
#include "framework/timers/CounterManager.h"
#include "framework/util/Tool.h"
#include "meta/sign/SignManager.h"
#include "meta/tasks/TaskManager.h"
#include "screens/tutorial/GuideSteps.h"
#include "screens/tutorial/func_open_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<battle_right_wnd, v_battle_right_wnd> s_Window;

constexpr int kRefreshMs = 500;
// At 500 ms a tick this lasts 500,000 s, close to six days, so in practice the timer ends with
// OnClose.
constexpr int kRefreshCount = 1000000;

} // namespace

std::shared_ptr<battle_right_wnd> battle_right_wnd::GetInstanceAndCreate() {
    // The weak pointer does not keep a closed panel alive, and one that still exists but is
    // logically closed is passed over for a new one.
    if (auto open = instance.lock(); open && open->IsLogicOpen())
        return open;
    auto panel = UIManager::OpenWindowEX<battle_right_wnd>();
    instance = panel;
    return panel;
}

void battle_right_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnSkill, [this] { OnSkill(); });
    RenderAPI::AddButtonClick(m_View.m_btnMore, [this] { OnClickMoreBtn(); });
}

void battle_right_wnd::OnOpen() {
    // Set here as well, because the panel can also be opened through UIManager without
    // GetInstanceAndCreate.
    instance = std::static_pointer_cast<battle_right_wnd>(shared_from_this());
    m_SkillTimerId =
        CounterManager::GetInstance().AddCounter(Opening(), kRefreshMs, kRefreshCount, [this] { OnUpdateSkill(); });
    EventHF::GetInstance().OnChangeWorldSkill.Add(this, &battle_right_wnd::OnChangeWorldSkill);
    EventHF::GetInstance().OnFuncOpen.Add(this, &battle_right_wnd::UpdateOpenFunc);
    // Fills in the icon and the charge at once; otherwise they would stay as the template has them
    // until the first tick.
    OnUpdateSkillBtn();
    UpdateOpenFunc(0);
    RefhreshRedPoint();
    if (BattleManager::GetBattleType() == BattleType::Normal) {
        // The battle is looked up when the step runs and not captured here, so a battle replaced
        // in the meantime is never touched.
        const auto chargeSkill = [] {
            IBattle* battle = BattleManager::GetBattle();
            if (WorldSkill* skill = battle ? battle->GetWorldSkill() : nullptr)
                skill->GuideUse();
        };
        GuideSteps::Offer(
            this, {
                      {900, FuncId::签到, GuideSteps::ObjectOf(m_View.m_btnMore), true},
                      {1000, FuncId::技能, GuideSteps::ObjectOf(m_View.m_btnSkill), false, false, chargeSkill, 1000},
                      {1400, FuncId::日常, GuideSteps::ObjectOf(m_View.m_btnMore), true},
                  });
    }
}

void battle_right_wnd::OnClose() {
    GuideSteps::Withdraw(this);
    // Zero stands for no timer, and the exchange restores it so that the counter is removed only
    // once.
    if (m_SkillTimerId != 0)
        CounterManager::GetInstance().RemoveCounter(std::exchange(m_SkillTimerId, 0));
    EventHF::GetInstance().OnChangeWorldSkill.Remove(this, &battle_right_wnd::OnChangeWorldSkill);
    EventHF::GetInstance().OnFuncOpen.Remove(this, &battle_right_wnd::UpdateOpenFunc);
    // A newer panel may have registered itself before this one closes; its entry must stay.
    if (instance.lock().get() == this)
        instance.reset();
}

void battle_right_wnd::OnUpdateSkillBtn() {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return;
    m_SkillCfg = t_skillBeanHF::GetConfig(battle->GetBattleData().m_WorldSkillActiveId);
    // An active id without a row leaves the old icon in place, but the charge below is still
    // refreshed.
    if (m_SkillCfg)
        SetImage(m_View.m_skill_icon, m_SkillCfg->t_skill_icon, Tool::GetAssetName(m_SkillCfg->t_skill_icon));
    OnUpdateSkill();
}

void battle_right_wnd::OnUpdateSkill() {
    IBattle* battle = BattleManager::GetBattle();
    WorldSkill* skill = battle ? battle->GetWorldSkill() : nullptr;
    const Save_WorldSkillData* current = skill ? skill->GetCurrentSkill() : nullptr;
    if (!current)
        return;
    const auto& charges = battle->GetBattleData().m_WorldSkillCharges;
    const auto found = charges.find(battle->GetBattleData().m_WorldSkillActiveId);
    // A skill that has gathered nothing yet has no entry in the map and counts as 0.
    const int64_t have = found == charges.end() ? 0 : found->second;
    const int64_t full = WorldSkill::GetCharge(current->m_CfgId);
    // Protects the divisions below; the button then keeps what it last showed.
    if (full <= 0)
        return;
    if (ZUIImage* fill = m_View.m_skill_fill)
        fill->SetFillAmount(static_cast<float>(have) / static_cast<float>(full));
    // Integer division rounds down, so 100% appears only at full charge: 119 of 120 gives 99%, and
    // 45 of 120 gives 37% beside a fill of 0.375. A charge above full still reads 100%.
    RenderAPI::SetText(m_View.m_skill_fill_num, have < full ? std::to_string(have * 100 / full) + "%" : "100%");
}

void battle_right_wnd::OnSkill() {
    IBattle* battle = BattleManager::GetBattle();
    WorldSkill* skill = battle ? battle->GetWorldSkill() : nullptr;
    // A press without a ready skill opens the skill window instead and counts for no task.
    if (!skill || !skill->IsCanUseSkill()) {
        UIManager::OpenWindow("world_skill_wnd");
        return;
    }
    // Empties the display immediately instead of waiting up to half a second for the next tick,
    // which then writes the real charge.
    RenderAPI::SetText(m_View.m_skill_fill_num, "0%");
    if (ZUIImage* fill = m_View.m_skill_fill)
        fill->SetFillAmount(0);
    const int id = skill->UseSkill();
    // A skill without a row only loses its effect window; the task trigger below still runs.
    if (const auto* row = t_skillBeanHF::GetConfig(id))
        UIManager::OpenWindow("battle_skill_eff_wnd", nullptr, {row->t_effect_abname});
    TaskManager::CheckTrigger(TaskManager::CONDITION_TYPE::BATTLE_USE_SKILL);
}

void battle_right_wnd::OnClickMoreBtn() {
    UIManager::OpenWindow("battle_more_wnd");
}

// The id is ignored and the state worked out anew, which is why OnOpen can pass 0.
void battle_right_wnd::UpdateOpenFunc(int) {
    RenderAPI::SetActive(m_View.m_btnSkill, func_open_wnd::IsOpenFunc(FuncId::技能) &&
                                                BattleManager::GetBattleType() == BattleType::Normal);
}

void battle_right_wnd::RefhreshRedPoint() {
    // A sign-in counts once the menu shows its entry.
    const bool sign = func_open_wnd::IsOpenFunc(FuncId::签到) && SignManager::isCanSign();
    RenderAPI::SetActive(m_View.m_red, TaskManager::IsShowRed() || sign);
}

} // namespace spire
