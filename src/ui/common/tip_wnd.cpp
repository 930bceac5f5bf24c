/*
 * Passes toast texts to the `TipCtrl` found under the window. They come in through the static
 * `Show` calls or, while the window is open, through the `OnShowTip` render event; both paths end
 * in the member `OnShowTip`.
 */
#include "ui/common/tip_wnd.h"

#include "ui/common/TipCtrl.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<tip_wnd, v_tip_wnd> s_Window;

} // namespace

tip_wnd::tip_wnd() : UIAbstract(WindowLayer::Top) {
    m_Instance = this;
}

tip_wnd::~tip_wnd() {
    // A newer window may already have taken the pointer, and the death of an older one must not
    // clear it.
    if (m_Instance == this)
        m_Instance = nullptr;
}

void tip_wnd::Show(const std::string& text) {
    if (m_Instance)
        m_Instance->OnShowTip(text);
}

void tip_wnd::Show(int lanId) {
    Show(RenderAPI::GetTextByLanId(lanId));
}

void tip_wnd::OnShowTip(const std::string& text) {
    if (m_Msgs)
        m_Msgs->AddTips(text);
}

void tip_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    m_Msgs = m_View.m_msgs ? m_View.m_msgs->GetComponent<TipCtrl>() : nullptr;
}

void tip_wnd::OnOpen() {
    RenderAPI::GRenderEvent().OnShowTip.Add(this, &tip_wnd::OnShowTip);
}

void tip_wnd::OnClose() {
    RenderAPI::GRenderEvent().OnShowTip.Remove(this, &tip_wnd::OnShowTip);
}

} // namespace spire
