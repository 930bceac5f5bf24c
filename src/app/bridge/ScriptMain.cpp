/*
 * Connects the bridge to the game logic: the lifecycle calls go to `GameLogic`, and string
 * commands are answered here if they concern windows or the loading screen. Whatever is left goes
 * on to `Mono2GameDllCall`, which logs the names it does not know.
 */
#include "app/bridge/ScriptMain.h"

#include "app/bridge/Mono2GameDllCall.h"
#include "app/procedures/GameLogic.h"
#include "engine/core/Log.h"
#include "screens/common/loading_wnd.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

template <class T>
const T* Argument(const Params& datas, size_t index) {
    return index < datas.size() ? std::any_cast<T>(&datas[index]) : nullptr;
}

} // namespace

void ScriptMain::Start() {
    // Set before the layer is built, so that code running during the build can already reach the
    // instance.
    m_Instance = this;
    Log::Info("GameDll Start Ok");
    GameLogic::InitStaticMemeber();
}

void ScriptMain::Update() {
    GameLogic::Update();
}

void ScriptMain::OnDestroy() {
    GameLogic::ReleaseStaticMember();
    if (m_Instance == this)
        m_Instance = nullptr;
}

std::any ScriptMain::OnMono2GameDll(const std::string& func, const Params& datas) {
    if (func == kOpenWindow) {
        const std::string* name = Argument<std::string>(datas, 0);
        if (!name) {
            Log::Error("{0}: the first value must be a window's class name", func);
            return {};
        }
        // Parent and parameters are optional; a missing or mistyped one becomes null or an empty
        // list without a log line.
        const WindowPtr* parent = Argument<WindowPtr>(datas, 1);
        const Params* param = Argument<Params>(datas, 2);
        // `Main::OpenWindow` reads this back as exactly a `WindowPtr`; another type would reach
        // its caller as null.
        return UIManager::OpenWindow(*name, parent ? *parent : nullptr, param ? *param : Params());
    }
    if (func == kCloseWindow) {
        // A class name closes every window of that class.
        if (const WindowPtr* window = Argument<WindowPtr>(datas, 0))
            UIManager::CloseWindow(*window);
        else if (const std::string* name = Argument<std::string>(datas, 0))
            UIManager::CloseWindow(*name);
        return {};
    }
    if (func == "open_loading_wnd") {
        loading_wnd::OpenLoading(nullptr);
        return {};
    }
    if (func == "close_loading_wnd") {
        loading_wnd::CloseLoading(1000, nullptr);
        return {};
    }
    // Accepted without effect here, which keeps it from being logged as an unknown command.
    if (func == "CGamePro_Scene_GoalChanged")
        return {};
    return Mono2GameDllCall::Call(func, datas);
}

} // namespace spire
