// The entry of the game-logic layer: it builds and releases the layer, runs its procedures and answers string
// commands.
#pragma once

#include "app/bridge/IGameHotFixInterface.h"

namespace spire {

class ScriptMain : public IGameHotFixInterface {
public:
    static constexpr std::string_view kOpenWindow = "GameDll_UIManager_WindowOpen";
    static constexpr std::string_view kCloseWindow = "GameDll_UIManager_WindowClose";

    // Null before `Start` and after `OnDestroy`.
    static ScriptMain* GetInstance() { return m_Instance; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override {}
    std::any OnMono2GameDll(const std::string& func, const Params& datas) override;

    static inline ScriptMain* m_Instance = nullptr;
};

} // namespace spire
