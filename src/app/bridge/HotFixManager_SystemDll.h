// The host's hold on the game-logic layer, which is built into the program with it.
#pragma once

#include "app/bridge/IGameHotFixInterface.h"

namespace spire {

class HotFixManager_SystemDll {
public:
    // Builds the whole game-logic layer before it returns. The name is that of the layer, and is only logged.
    void Init(std::string_view dllName);
    void Update();
    // Releases the layer; the calls that follow do nothing.
    void Destroy();
    void OnApplicationQuit();
    std::any OnMono2GameDll(const std::string& func, const Params& data);

    std::unique_ptr<IGameHotFixInterface> m_HotFixDll;
};

} // namespace spire
