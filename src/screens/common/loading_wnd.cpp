#include "screens/common/loading_wnd.h"

#include "config/TextId.h"
#include "engine/core/Log.h"
#include "framework/timers/CounterManager.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<loading_wnd, v_loading_wnd> s_Window;

// Milliseconds that the screen stays at least once it is asked to close, so that it never just flickers.
constexpr int kShortestClose = 1000;

} // namespace

const ResetAfterRun loading_wnd::s_Reset([] {
    m_AfterLoadCall = nullptr;
    m_DelayCall = nullptr;
    m_loading_wnd.reset();
});

void loading_wnd::OpenLoading(Action afterCall) {
    // Stored first: a parked screen opens within the call.
    m_AfterLoadCall = std::move(afterCall);
    if (!m_loading_wnd)
        m_loading_wnd = UIManager::OpenWindowEX<loading_wnd>();
}

void loading_wnd::CloseLoading(int delayTime, Action delayCall) {
    m_DelayCall = std::move(delayCall);
    CounterManager::GetInstance().AddCounter(std::max(delayTime, kShortestClose), 1, CloseAfterDelay);
}

void loading_wnd::CloseAfterDelay() {
    if (!m_loading_wnd)
        return;
    UIManager::CloseWindow(std::exchange(m_loading_wnd, nullptr));
    if (const Action call = std::exchange(m_DelayCall, nullptr))
        call();
}

void loading_wnd::OnInitComponent() {
    Log::Info("bind start");
    m_Wnd.InitComponent(m_WinObj);
    m_txtInfo = m_Wnd.m_txtinfo;
    m_lbTips = m_Wnd.m_txttips;
    RenderAPI::SetTextLan(m_lbTips.Get(), TextId::kLoadingTip);
    Log::Info("OnOpenUI loading_wnd");
}

void loading_wnd::OnOpen() {
    if (const Action call = std::exchange(m_AfterLoadCall, nullptr))
        call();
}

} // namespace spire
