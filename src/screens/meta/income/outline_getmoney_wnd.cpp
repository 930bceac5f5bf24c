/*
 * Reckons the income of an absence and pays it while the window opens, so both buttons merely
 * close it. The opening takes the seconds away and the tower build level, shows the capped amount
 * and adds it to the battle's money. Closing resumes the battle and then runs the caller's action.
 */
#include "screens/meta/income/outline_getmoney_wnd.h"

#include "assets/sound/AudioManager.h"
#include "battle/driver/BattleManager.h"
#include "battle/stats/KeJiBuffManager.h"
#include "config/GlobalSetting.h"
#include "config/rows/t_towercostBean.h"
#include "engine/core/Math.h"
#include "meta/rewards/MetaSounds.h"
#include "player/analytics/AttributionMgr.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<outline_getmoney_wnd, v_outline_getmoney_wnd> s_Window;

} // namespace

// With t_offline at 5000, a factor of 1 and no bonus, 3600 seconds give 0.5 * 3600 = 1800, cut to
// the cap if that is lower. A level without a row gives 0.
int64_t outline_getmoney_wnd::OfflineIncome(int64_t seconds, int buildLevel) {
    const t_towercostBeanHF* cost = t_towercostBeanHF::GetConfig(buildLevel);
    if (!cost || seconds <= 0)
        return 0;
    // Single precision, in this order, as the amount has always been reckoned.
    const float amount = static_cast<float>(cost->t_offline) / 10000.0f * static_cast<float>(seconds) *
                         static_cast<float>(Global::kOfflineFactor.Int()) * (1.0f + KeJiBuffManager::GetLXSY());
    // The negated test also catches a NaN, which is not above 0 and so pays nothing.
    const auto cap = static_cast<int64_t>(Global::kOfflineCap.Int());
    // Compared before the conversion, which a long absence would overflow.
    if (!(amount < static_cast<float>(cap)))
        return amount > 0 ? cap : 0;
    // Halves go to the even neighbour, so 2.5 pays 2 and 3.5 pays 4; the clamp lifts a negative
    // amount to 0.
    return std::clamp(static_cast<int64_t>(RoundHalfEven(amount)), int64_t{0}, cap);
}

void outline_getmoney_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnClose, Guarded(this, [this] { Close(); }));
    RenderAPI::AddButtonClick(m_View.m_btnOk, Guarded(this, [this] { Close(); }));
}

void outline_getmoney_wnd::OnOpen() {
    AttributionMgr::open_func("离线收益");
    BattleManager::Pause();
    const auto seconds = Param<int64_t>(0);
    m_OnCloseCall = Param<Action>(1);
    IBattle* battle = BattleManager::GetBattle();
    const int64_t amount =
        battle ? OfflineIncome(seconds, battle->GetInputMessages().m_TowerResearch.m_TowerBuildLevel) : 0;
    RenderAPI::SetText(m_View.m_txtNum, Format("+{0}", RenderAPI::ToLargeNum(amount)));
    // Straight into the purse: the battle windows that open next read it, and the periodic save writes it.
    if (battle)
        battle->GetBattleData().m_Money += amount;
    if (amount > 0)
        AudioManager::GetInstance().Play2D(MetaSounds::kCoinsPour);
    BattleManager::Pause();
}

void outline_getmoney_wnd::OnClose() {
    BattleManager::Play();
    // The member is emptied before the call, so the action runs once for each opening.
    if (const Action call = std::exchange(m_OnCloseCall, nullptr))
        call();
}

} // namespace spire
