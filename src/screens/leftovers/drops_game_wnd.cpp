/*
 * Registers the window and, once its components are set up, finds the label and the button by
 * their paths and attaches the click handler.
 */
#include "screens/leftovers/drops_game_wnd.h"

#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<drops_game_wnd> s_Window;

} // namespace

void drops_game_wnd::OnInitComponent() {
    m_lbtips = GetControl<Text>("WindowContent/lbtips");
    m_btnLogin = GetControl<Button>("WindowContent/btnLogin");
    RenderAPI::AddButtonClick(m_btnLogin.Get(), Guarded(this, [this] { OnClickLogin(); }));
}

} // namespace spire
