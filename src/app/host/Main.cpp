/*
 * Ties the engine's component callbacks to the game. Waking loads the debug flags and builds the
 * game-logic layer; each frame then updates the layer, the battle's rendering, the timers and the
 * web and attribution work. Window requests are packed into string commands that pass through the
 * layer's bridge, and the answer is unpacked here. Destruction takes down the battle first and the
 * layer after it.
 */
#include "app/host/Main.h"

#include "app/bridge/ScriptMain.h"
#include "battle/driver/BattleManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "framework/platform/CallPlatform.h"
#include "framework/timers/CounterManager.h"
#include "player/analytics/AttributionMgr.h"
#include "player/web/WebServerRequest.h"

namespace spire {
namespace {

const RegisterComponent<Main> s_Main("Main");

constexpr std::string_view kClassEnumNull = "classEnum is null";

std::string_view TrueFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

// The order matters: the instance and host pointers are set before the layer is built, so that
// code in the layer can use them, and the debug configuration is read before the log switch is
// applied. The switch comes last, so a false `m_EnableLog` does not silence the startup lines
// above it.
void Main::Awake() {
    Instance = this;
    GameMainObject = &GetObject();
    s_Host = this;
    Log::Info("进入游戏逻辑");
    Log::Info(EnumName(Application::Platform()));
    Scene::KeepAcrossScenes(GetObject());
    // The windows stand on the interface root, which outlives every stage scene too.
    if (SceneObject* ui = Scene::Find("GlobalUI"))
        Scene::KeepAcrossScenes(*ui);

    // With the manual flag set, the values from the scene's fields stand; otherwise the file, if
    // there is one, overrides three of them.
    if (m_EditorManualDebugConfig)
        Log::Warning("跳过了调试配置，将会使用Inspector的默认配置");
    else
        LoadDebugConfig();
    CallPlatform::callFunc("Push", "hello");

    m_MainHotFixManager_SystemDll = std::make_unique<HotFixManager_SystemDll>();
    m_MainHotFixManager_SystemDll->Init("GameDll");
    Log::Info("Use System .Net");
    Log::Warning("改变系统日志开关：{0}", TrueFalse(m_EnableLog));
    Log::SetEnabled(m_EnableLog);
}

void Main::Update() {
    if (m_MainHotFixManager_SystemDll)
        m_MainHotFixManager_SystemDll->Update();
    BattleManager::UpdateRender();
    CounterManager::GetInstance().Update();
    // Restarts as after a lost or a won stage, for trying stages out: only where the debug configuration switches
    // the log on, for on a desktop A and D are a player's ordinary keys. Not while a text field takes the keys.
    if (m_EnableLog && BattleManager::m_Battle && !Input::TextArea()) {
        if (Input::WasPressed(Key{'a'}))
            BattleManager::m_Battle->BattleRestart(false);
        else if (Input::WasPressed(Key{'d'}))
            BattleManager::m_Battle->BattleRestart(true);
    }
    WebServerRequest::Update();
    AttributionMgr::Update();
}

void Main::OnApplicationQuit() {
    if (m_MainHotFixManager_SystemDll)
        m_MainHotFixManager_SystemDll->OnApplicationQuit();
    Log::Info("OnApplicationQuit");
}

void Main::OnDestroy() {
    // Goes before the layer, whose release also destroys the tables and the window manager.
    BattleManager::Destroy();
    if (m_MainHotFixManager_SystemDll)
        m_MainHotFixManager_SystemDll->Destroy();
    m_MainHotFixManager_SystemDll.reset();
    Log::Info("Ondestroy");
    // A host that has since been replaced by another must not clear the newer one's pointers.
    if (Instance == this) {
        Instance = nullptr;
        s_Host = nullptr;
    }
}

void Main::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("enableLog", m_EnableLog);
    fields("fixBug", m_FixBug);
    fields("previewVersion", m_PingGuoPreviewVersion);
    fields("manualDebugConfig", m_EditorManualDebugConfig);
    fields("enableGuide", m_EnableGuide);
}

// Built on the first call and kept, so a later change of the data folder would not be noticed.
const std::string& Main::DebugConfigPath() {
    if (m_DebugConfigPath.empty())
        m_DebugConfigPath = Application::DataFolder() + "/" + std::string(kDebugConfigName);
    return m_DebugConfigPath;
}

// No file is the normal case and leaves the flags as they are, without a log line.
void Main::LoadDebugConfig() {
    if (!Files::Exists(DebugConfigPath()))
        return;
    const Result<std::string> bytes = Files::Read(DebugConfigPath());
    if (!bytes) {
        Log::Error(bytes.Error());
        return;
    }
    // Flags that the file holds take its values even when it is cut short.
    bool* const flags[] = {&m_EnableLog, &m_FixBug, &m_PingGuoPreviewVersion};
    // The bytes are raw values, not text: the character '0' is non-zero and reads as true. A file
    // of two bytes, 1 and 0, turns the log on and `m_FixBug` off, leaves the third flag alone and
    // then logs the short length.
    for (size_t i = 0; i < std::size(flags) && i < bytes->size(); ++i)
        *flags[i] = (*bytes)[i] != 0;
    if (bytes->size() < std::size(flags)) {
        Log::Error("{0}: {1} bytes where there should be {2}", DebugConfigPath(), bytes->size(), std::size(flags));
        return;
    }
    if (!m_PingGuoPreviewVersion) {
        Log::Warning("是否显示Log：{0}", TrueFalse(m_EnableLog));
        Log::Warning("是否修复错误：{0}", TrueFalse(m_FixBug));
    }
}

void Main::CreateDebugConfig() {
    // Same order as the flags in `LoadDebugConfig`; the two must change together. The default
    // members give the bytes 0, 1, 0.
    const std::string bytes{static_cast<char>(m_EnableLog), static_cast<char>(m_FixBug),
                            static_cast<char>(m_PingGuoPreviewVersion)};
    if (const Status written = Files::Replace(DebugConfigPath(), bytes); !written)
        Log::Error(written.Error());
}

std::any Main::CallGameDllFunction(const std::string& func, const Params& data) {
    return m_MainHotFixManager_SystemDll ? m_MainHotFixManager_SystemDll->OnMono2GameDll(func, data) : std::any();
}

WindowPtr Main::OpenWindow(const std::string& classEnum, const WindowPtr& parent, Params param) {
    if (classEnum.empty()) {
        Log::Error(kClassEnumNull);
        return nullptr;
    }
    // `ScriptMain` reads these by position and exact type: a string, a `WindowPtr`, then a nested
    // `Params`.
    const std::any window =
        CallGameDllFunction(std::string(ScriptMain::kOpenWindow), {classEnum, parent, std::move(param)});
    // Null when the layer is absent or the command gave an empty value, so callers have to check
    // the result.
    const WindowPtr* opened = std::any_cast<WindowPtr>(&window);
    return opened ? *opened : nullptr;
}

void Main::CloseWindow(const WindowPtr& winClass) {
    if (!winClass) {
        Log::Error(kClassEnumNull);
        return;
    }
    CallGameDllFunction(std::string(ScriptMain::kCloseWindow), {winClass});
}

void Main::CloseWindow(const std::string& classEnum) {
    if (classEnum.empty()) {
        Log::Error(kClassEnumNull);
        return;
    }
    CallGameDllFunction(std::string(ScriptMain::kCloseWindow), {classEnum});
}

void Main::Exit() {
    GetObject().SetActive(false);
    // This destroys the object that owns the component, so no member may be touched after it.
    Scene::DestroyImmediate(&GetObject());
}

} // namespace spire
