#include "screens/leftovers/gm_wnd.h"

#include "engine/core/Strings.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<gm_wnd> s_Window;

} // namespace

void gm_wnd::OnInitComponent() {
    m_btnExecute = GetControl<Button>("WindowContent/btnexecute");
    m_btnHide = GetControl<Button>("WindowContent/btnhide");
    m_txtCmd = GetControl<InputField>("WindowContent/txtcmd");
    RenderAPI::SetText(m_txtCmd.Get(), "open XXX");
    RenderAPI::AddButtonClick(m_btnExecute.Get(), Guarded(this, [this] { OnClickExecute(); }));
    RenderAPI::AddButtonClick(m_btnHide.Get(), Guarded(this, [this] { OnHide(); }));
}

void gm_wnd::OnClickExecute() {
    // No command is known any more, so a well-formed one is no different from any other.
    static_cast<void>(Trim(RenderAPI::GetText(m_txtCmd.Get())));
}

void gm_wnd::OnHide() {
    m_bHideWnd = !m_bHideWnd;
    RenderAPI::SetActive(m_btnExecute, m_bHideWnd);
    RenderAPI::SetActive(m_txtCmd, m_bHideWnd);
}

} // namespace spire
