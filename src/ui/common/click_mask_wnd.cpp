/*
 * Runs the newest close call at each tap on the mask, and closes the window once the list is
 * empty.
 */
#include "ui/common/click_mask_wnd.h"

#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<click_mask_wnd> s_Window;

} // namespace

void click_mask_wnd::OnInitComponent() {
    m_BtnMask = GetControl<Button>("WindowContent/mask");
    RenderAPI::AddButtonClick(m_BtnMask.Get(), [this] { OnClickMask(); });
}

void click_mask_wnd::OnClickMask() {
    if (!m_MaskUIList.empty()) {
        // The call leaves the list before it runs, so it may add another mask; the window then
        // stays open for that one.
        const ClickCloseFuncPtr close = std::move(m_MaskUIList.back());
        m_MaskUIList.pop_back();
        if (close)
            close();
    }
    if (m_MaskUIList.empty())
        Close();
}

} // namespace spire
