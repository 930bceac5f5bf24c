/*
 * Takes the program from launch to the login, with m_Status deciding what each Tick does.
 * FirstOpenGame starts the bundle service; its callback caches the shaders, starts the sound and
 * moves the status on. ApplySettings runs as the sound's own callback and raises m_InitAudioOk,
 * which lets Tick go on to InitOk and hand over to the login procedure.
 */
#include "app/procedures/StartLogic.h"

#include "app/procedures/LoginLogic.h"
#include "assets/bundles/ABLoader.h"
#include "assets/shaders/ShaderManager.h"
#include "assets/sound/AudioManager.h"
#include "battle/combat/DamageCal.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "ui/common/CommonUIManager.h"
#include "ui/facade/RenderAPI.h"

namespace spire {
namespace {

// The player's settings, as the settings window writes them: 1 for on.
constexpr std::string_view kMusicEnable = "music_enable";
constexpr std::string_view kAudioEnable = "audio_enable";
constexpr std::string_view kHurtEnable = "hurt_enable";
constexpr std::string_view kVsyncEnable = "vsync_enable";

constexpr int kScreenHeight = 1280;
constexpr int kFrameRate = 55;

void ApplySettings() {
    RenderAPI::m_GlobalSoundId_ButtonClick = 1;
    RenderAPI::m_GlobalSoundId_DrapDownChanged = 2;
    RenderAPI::m_GlobalSoundId_ToggleChanged = 3;

    // A missing key counts as on for these three, and a stored value other than 1 counts as off.
    const bool music = Preferences::GetInt(kMusicEnable, 1) == 1;
    const bool audio = Preferences::GetInt(kAudioEnable, 1) == 1;
    const bool hurt = Preferences::GetInt(kHurtEnable, 1) == 1;
    // Off unless asked for: a missing key is no request.
    const auto [rate, vsync] = StartLogic::FramePace(Preferences::GetInt(kVsyncEnable, 0));
    Application::SetTargetFrameRate(rate);
    Application::SetVSyncCount(vsync);

    const Int2 display = Screen::WindowSize();
    Screen::SetResolution({StartLogic::ScreenWidth(display.x, display.y, kScreenHeight), kScreenHeight});
    DamageCal::m_ShowHurtNumber = hurt;

    AudioManager& sound = AudioManager::GetInstance();
    sound.SetEnabledListener(true);
    sound.SetBackgroundVolume(music ? AudioManager::kFullVolume : 0);
    sound.SetUIVolume(audio ? AudioManager::kFullVolume : 0);
    sound.SetSound3dVolume(audio ? AudioManager::kFullVolume : 0);

    // The camera, its eye and the eye's two components are each optional: what is missing is
    // skipped, together with what would be looked up beneath it.
    if (SceneObject* camera = Scene::FindWithTag("MainCamera")) {
        camera->GetTransform().SetLocalPosition(Vec3(0));
        if (SceneObject* eye = camera->Find("CameraEye")) {
            if (auto* lens = eye->GetComponent<Camera>())
                lens->SetEnabled(false);
            if (auto* ears = eye->GetComponent<AudioListener>())
                ears->SetEnabled(false);
        }
    }
    // Raised last, because Tick takes the flag to mean that all the settings above are in force.
    StartLogic::m_InitAudioOk = true;
}

} // namespace

void StartLogic::Init() {
    m_ProType = LogicType::eStart;
    m_Status = StartApplicationStatus::FirstOpenGame;
}

void StartLogic::Tick() {
    switch (m_Status) {
    case StartApplicationStatus::FirstOpenGame:
        // Set before the call, because the callback sets InitAudio itself. Set afterwards, it
        // would overwrite that value if the callback ran within the call, and Tick, which has no
        // case for InitingResMgr, would wait for ever.
        m_Status = StartApplicationStatus::InitingResMgr;
        ABLoader::Initialize([this] {
            ShaderManager::CacheShader();
            Log::Info("init UIRes ok");
            InitAudio();
            m_Status = StartApplicationStatus::InitAudio;
        });
        break;
    case StartApplicationStatus::InitAudio:
        if (m_InitAudioOk)
            m_Status = StartApplicationStatus::InitOk;
        break;
    case StartApplicationStatus::InitOk:
        OnAppInitOk();
        break;
    default:
        break;
    }
}

void StartLogic::InitAudio() {
    // Lowered before Init is called, so that a flag left from an earlier start cannot let Tick
    // pass before ApplySettings has run.
    m_InitAudioOk = false;
    AudioManager::GetInstance().Init(ApplySettings);
}

std::pair<int, int> StartLogic::FramePace(int vsyncEnable) {
    return vsyncEnable == 1 ? std::pair(-1, 1) : std::pair(kFrameRate, 0);
}

int StartLogic::ScreenWidth(int displayWidth, int displayHeight, int height) {
    // A window without height would make the division below divide by zero, so the width is 0
    // then.
    if (displayHeight <= 0)
        return 0;
    // Computed in float, so that the ratio survives until the final cast: 1920 by 1080 at height
    // 1280 gives 2275.55, cut to 2275.
    return static_cast<int>(static_cast<float>(displayWidth) * static_cast<float>(height) /
                            static_cast<float>(displayHeight));
}

void StartLogic::OnAppInitOk() {
    CommonUIManager::Init();
    SetNextProc(s_ProcLogIn.get());
}

} // namespace spire
