/*
 * Opens the toast window, keeps it in a list, and closes whatever the list holds on Destroy.
 */
#include "ui/common/CommonUIManager.h"

#include "engine/core/Statics.h"
#include "ui/common/tip_wnd.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const ResetAfterRun s_Reset([] { CommonUIManager::m_AllUIs.clear(); });

} // namespace

void CommonUIManager::Init() {
    m_AllUIs.push_back(UIManager::OpenWindowEX<tip_wnd>());
}

void CommonUIManager::Destroy() {
    // The list is emptied before the first window closes, so a second Destroy finds nothing.
    for (const WindowPtr& window : std::exchange(m_AllUIs, {}))
        UIManager::CloseWindow(window);
}

} // namespace spire
