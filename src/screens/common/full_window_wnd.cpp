/*
 * Pauses the battle, lets a stored call fill the frame, and keeps the two amounts in the bar
 * current until it closes. Item changes lead to RefreshBar, which reads both amounts straight from
 * the battle save.
 */
#include "screens/common/full_window_wnd.h"

#include "battle/driver/BattleManager.h"
#include "framework/util/NumberExtension.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<full_window_wnd, v_full_window_wnd> s_Window;

} // namespace

void full_window_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { OnBtnClose(); });
    SetWindowCacheTime(0);
}

void full_window_wnd::OnOpen() {
    BattleManager::Pause();
    RenderAPI::GRenderEvent().OnItemChange.Add(this, &full_window_wnd::OnMoneyChangeed);
    // Taken out of the field before it runs, so the call may store a new one for the next opening.
    if (const Action call = std::exchange(m_OnOpenUICall, nullptr))
        call();
    RefreshBar();
}

void full_window_wnd::OnClose() {
    RenderAPI::GRenderEvent().OnItemChange.Remove(this, &full_window_wnd::OnMoneyChangeed);
    BattleManager::Play();
}

void full_window_wnd::OnBtnClose() {
    // Holds a reference across the call, which may itself close this window and drop the last
    // other one; Close below would then run on a destroyed object.
    const WindowPtr self = shared_from_this();
    if (const Action call = std::exchange(m_OnBtnCloseUICall, nullptr))
        call();
    Close();
}

void full_window_wnd::OnMoneyChangeed(int, int, int, int) {
    RefreshBar();
}

void full_window_wnd::RefreshBar() {
    IBattle* battle = BattleManager::GetBattle();
    if (!battle)
        return;
    const Save_BattleData& data = battle->GetBattleData();
    RenderAPI::SetText(m_View.m_txtMoney, NumberExtension::ToLargeNum(data.m_Supplies));
    RenderAPI::SetText(m_View.m_txtDiamond, NumberExtension::ToLargeNum(data.m_Diamond));
}

} // namespace spire
