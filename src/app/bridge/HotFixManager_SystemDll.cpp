/*
 * Owns the game-logic layer and forwards the host's calls to it, guarding each one because the
 * layer exists only between `Init` and `Destroy`.
 */
#include "app/bridge/HotFixManager_SystemDll.h"

#include "app/bridge/ScriptMain.h"
#include "engine/core/Log.h"

namespace spire {

void HotFixManager_SystemDll::Init(std::string_view dllName) {
    Log::Info("{0} is built into the program", dllName);
    m_HotFixDll = std::make_unique<ScriptMain>();
    m_HotFixDll->Start();
}

void HotFixManager_SystemDll::Update() {
    if (m_HotFixDll)
        m_HotFixDll->Update();
}

void HotFixManager_SystemDll::Destroy() {
    // `OnDestroy` has to come before the reset, since it releases the layer's static state and
    // needs the object alive.
    if (m_HotFixDll)
        m_HotFixDll->OnDestroy();
    m_HotFixDll.reset();
}

void HotFixManager_SystemDll::OnApplicationQuit() {
    if (m_HotFixDll)
        m_HotFixDll->OnApplicationQuit();
}

std::any HotFixManager_SystemDll::OnMono2GameDll(const std::string& func, const Params& data) {
    return m_HotFixDll ? m_HotFixDll->OnMono2GameDll(func, data) : std::any();
}

} // namespace spire
