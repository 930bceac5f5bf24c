// The host component on the first scene's lasting object: it builds the game-logic layer, drives it each frame and
// shuts it down with the final save.
#pragma once

#include "app/bridge/HotFixManager_SystemDll.h"
#include "engine/scene/Component.h"

namespace spire {

class Main : public Component, public IHost {
public:
    static constexpr std::string_view kDebugConfigName = "debug_config.json";

    static Main* GetInstance() { return Instance; }

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    void Describe(Fields& fields) override;

    // In the writable data folder: three bytes, 0 or 1 each, for the log, `m_FixBug` and `m_PingGuoPreviewVersion`.
    const std::string& DebugConfigPath();
    void LoadDebugConfig();
    void CreateDebugConfig();

    SceneObject& HostObject() override { return GetObject(); }
    std::any CallGameDllFunction(const std::string& func, const Params& data) override;
    // An empty class name, or a null window, is logged and refused.
    WindowPtr OpenWindow(const std::string& classEnum, const WindowPtr& parent, Params param) override;
    void CloseWindow(const WindowPtr& winClass) override;
    void CloseWindow(const std::string& classEnum);
    // Messages that the platform's native side sends the host; none needs an answer.
    void PlatfomMessgae(const std::string&) {}
    void Exit();

    bool m_EnableLog = false;
    bool m_FixBug = true;
    bool m_PingGuoPreviewVersion = false;
    bool m_EditorManualDebugConfig = false;
    bool m_EnableGuide = true;

    static inline Main* Instance = nullptr;
    static inline Handle<SceneObject> GameMainObject;

private:
    std::unique_ptr<HotFixManager_SystemDll> m_MainHotFixManager_SystemDll;
    std::string m_DebugConfigPath;
};

} // namespace spire
