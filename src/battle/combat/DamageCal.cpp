/*
 * Applies damage to monsters and settles what a kill brings. Cal lowers the health, reports the
 * hit and, at zero, starts the coins, counts the death and removes the monster. OnBattleFinish
 * later declares the win, but only for the kill that Cal recorded as completing the count.
 * BeginStage has to clear that record and the finish flag before another stage can be won.
 */
#include "battle/combat/DamageCal.h"

#include "battle/driver/BattleManager.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterSpawManager.h"
#include "config/GlobalSetting.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "framework/timers/CounterManager.h"
#include "ui/facade/RenderAPI.h"

#include <algorithm>

namespace spire {
namespace {

// While double money runs a kill pays three more coins, a little later and a little aside each.
constexpr std::array kExtraCoinDelaysMs{100, 110, 120};
constexpr Vec3 kExtraCoinShift{0.1f, 0, 0.1f};

// The kill that brought the dead count to the total, which alone may declare the win.
struct LastKill {
    // Negative means none recorded yet, so monster ids must not be negative.
    int id = -1;
};
LastKill s_LastKill;

const ResetAfterRun s_Reset([] {
    DamageCal::m_ShowHurtNumber = true;
    DamageCal::m_PrintHurtNumber = false;
    DamageCal::BeginStage();
    DamageCal::ForgetHurtColors();
});

} // namespace

void DamageCal::BeginStage() {
    m_IsBattleFinish = false;
    m_LastDeadType = MonsterType::Normal;
    m_LastDeadPosition = {};
    s_LastKill = {};
}

void DamageCal::ForgetHurtColors() {
    m_HurtColorRead = false;
    m_HurtColor.clear();
}

Color DamageCal::HurtColor(int index) {
    if (!m_HurtColorRead) {
        m_HurtColorRead = true;
        if (const t_globalBean* row = Global::kHurtColors.FindRow()) {
            int i = 0;
            // A colour's index is its place in the list. An entry that cannot be read still uses
            // up its index, so later colours keep theirs and the gap shows white.
            for (const std::string_view text : Split(row->t_string, '+')) {
                if (const std::optional<Color> color = Color::Parse(Trim(text)))
                    m_HurtColor[i] = *color;
                else
                    Log::Error("t_globalBean.csv: setting {0}: \"{1}\" is not a colour", row->t_id, text);
                ++i;
            }
        }
    }
    const auto color = m_HurtColor.find(index);
    return color == m_HurtColor.end() ? kWhite : color->second;
}

void DamageCal::Cal(double hit, Monster* defender, int attackType, bool isBJ) {
    if (m_PrintHurtNumber)
        Log::Info("伤害：{0}", hit);
    // A monster already at zero must not pay its coins or raise the dead count again.
    if (!defender || defender->GetHp() <= 0)
        return;
    // The clamp makes a kill land on exactly 0, which the test below relies on. With 30 health
    // left a hit of 50 leaves 0, while the number and the event still carry 50.
    defender->SetHp(std::clamp(defender->GetHp() - hit, 0.0, defender->GetMaxHp()));
    defender->UpdateBlood();
    if (m_ShowHurtNumber)
        defender->ShowNumber(hit, HurtColor(isBJ ? kCritical : attackType));
    RenderEvent& events = RenderAPI::GRenderEvent();
    events.OnMonsterHurt(defender->GetId(), hit, attackType);
    if (defender->GetHp() != 0)
        return;

    Vec3 position = defender->GetPosition();
    const int64_t money = defender->GetMoney();
    IBattle* battle = BattleManager::GetBattle();
    // Each extra coin is worth the full amount, so a monster worth 50 pays 200 in four coins.
    if (battle && battle->GetBattleData().m_DoubleMoneyLeftTime > 0) {
        for (const int delay : kExtraCoinDelaysMs) {
            position += kExtraCoinShift;
            GainCoin(money, position, delay);
        }
    }
    GainCoin(money, position, 0);
    // Kept alive through its own removal.
    const std::shared_ptr<Monster> dying = defender->shared_from_this();
    if (MonsterSpawManager* spawner = battle ? battle->GetMonsterSpawManager() : nullptr) {
        // Counted before the removal, and only the first kill to reach the total is recorded;
        // later ones leave the id alone.
        spawner->m_DeadCount += 1;
        if (spawner->m_DeadCount >= spawner->m_AllCount && s_LastKill.id < 0)
            s_LastKill.id = dying->GetId();
    }
    Monster::Remove(*dying);
    events.OnMonsterDead(dying->GetId(), dying->GetMonsterBean().t_monster_type);
}

// Adds no money itself. After the delay the coin event hands `credit` to its listeners, and the
// purse grows when that is called.
void DamageCal::GainCoin(int64_t addMoney, Vec3 pos, int delayTime) {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return;
    // The coin belongs to this battle and its kind of purse; once the battle is gone it lands nowhere.
    const Guard guard = battle->GetGuard();
    const BattleType kind = BattleManager::m_BattleType;
    const auto credit = Guarded(guard, [addMoney, kind] {
        IBattle* owner = BattleManager::GetBattle();
        if (!owner || BattleManager::m_BattleType != kind)
            return;
        // The purse is raised before the events, so their listeners read the new total.
        Save_BattleData& data = owner->GetBattleData();
        (kind == BattleType::Elite ? data.m_EliteMoney : data.m_Money) += addMoney;
        RenderEvent& events = RenderAPI::GRenderEvent();
        events.OnGainCoinTip(addMoney);
        events.OnMoneyChanged();
    });
    CounterManager::GetInstance().AddCounter(guard, std::max(delayTime, 0), 1,
                                             [pos, credit] { RenderAPI::GRenderEvent().OnGainCoin(pos, credit); });
}

void DamageCal::OnBattleFinish(Monster& defender) {
    IBattle* battle = BattleManager::GetBattle();
    MonsterSpawManager* spawner = battle ? battle->GetMonsterSpawManager() : nullptr;
    if (!spawner || m_IsBattleFinish || spawner->m_DeadCount < spawner->m_AllCount)
        return;
    // Only the kill that completed the count decides, whichever death ends first.
    if (defender.GetId() != s_LastKill.id)
        return;
    // Set before BattleResult, so a further call during it returns early, and the death's type and
    // place are ready for whatever the result starts.
    m_IsBattleFinish = true;
    m_LastDeadType = defender.GetMonsterType();
    m_LastDeadPosition = defender.GetPosition();
    battle->BattleResult(true);
}

} // namespace spire
