/*
 * Binds the text control, and rewrites it as the busy text followed by the present dots.
 */
#include "ui/common/busy_wnd.h"

#include "engine/core/Log.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<busy_wnd> s_Window;

} // namespace

void busy_wnd::OnInitComponent() {
    Log::Info("bind start");
    m_txttips = GetControl<Text>("WindowContent/txttips");
    // Shows the text without dots at first. A later change of m_strBusyTips appears with the next
    // UpdateText, which is what writes the control again.
    RenderAPI::SetText(m_txttips.Get(), m_strBusyTips);
}

void busy_wnd::UpdateText(int dt) {
    m_PastTime += dt;
    const int dots = m_PastTime / 500;
    if (dots >= 1 && dots <= 3)
        m_Dot = std::string(static_cast<size_t>(dots), '.');
    else
        m_PastTime = 0;
    RenderAPI::SetText(m_txttips.Get(), m_strBusyTips + m_Dot);
}

} // namespace spire
