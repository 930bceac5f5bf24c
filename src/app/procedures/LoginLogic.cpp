/*
 * Steps through the login's opening, one status for each Tick: the scene counts as loaded at once,
 * the third Tick after Init opens the window, and the status then rests at WaitingForLoginScene,
 * for which Tick has no case.
 */
#include "app/procedures/LoginLogic.h"

#include "screens/login/login_wnd.h"
#include "ui/windows/UIManager.h"

namespace spire {

void LoginLogic::Init() {
    m_ProType = LogicType::eLogin;
    m_Status = LoginStatus::EnterLoginScene;
}

void LoginLogic::Tick() {
    switch (m_Status) {
    case LoginStatus::EnterLoginScene:
        // The login has no scene of its own: the first scene serves it.
        m_SceneLoaded = true;
        m_Status = LoginStatus::EnteringLoginScene;
        break;
    case LoginStatus::EnteringLoginScene:
        if (m_SceneLoaded)
            m_Status = LoginStatus::EnterLoginSceneOK;
        break;
    case LoginStatus::EnterLoginSceneOK:
        // Init resets the status but not this handle, so a window that is still held is kept and
        // no second one is opened.
        if (!m_login_wnd)
            m_login_wnd = UIManager::OpenWindowEX<login_wnd>();
        m_Status = LoginStatus::WaitingForLoginScene;
        break;
    default:
        break;
    }
}

} // namespace spire
