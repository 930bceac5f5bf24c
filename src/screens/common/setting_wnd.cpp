/*
 * Shows four on/off settings and keeps them in the preference store, which is the source of truth:
 * no copy of the state is held in the window. OnOpen draws each line from IsOn, and a press goes
 * through OnSwitch, which stores the opposite value, applies it and redraws the line.
 */
#include "screens/common/setting_wnd.h"

#include "assets/sound/AudioManager.h"
#include "battle/combat/DamageCal.h"
#include "battle/driver/BattleManager.h"
#include "config/TextId.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Application.h"
#include "player/analytics/AttributionMgr.h"
#include "ui/common/CommonSounds.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

const RegisterWindow<setting_wnd, v_setting_wnd, v_setting_wnd::v_setting_line> s_Window;

// The enum value serves as the index, so kLines must keep the order of GameSetting; a value beyond
// the table makes at() throw.
const setting_wnd::Line& LineOf(GameSetting setting) {
    return setting_wnd::kLines.at(static_cast<size_t>(setting));
}

} // namespace

// Vertical sync is off until the player switches it on, as the start-up also reads it.
const std::array<setting_wnd::Line, 4> setting_wnd::kLines{{
    {GameSetting::Music, "music_enable", TextId::kSettingMusic, true},
    {GameSetting::Sound, "audio_enable", TextId::kSettingSound, true},
    {GameSetting::VSync, "vsync_enable", TextId::kSettingVSync, false},
    {GameSetting::HurtNumbers, "hurt_enable", TextId::kSettingHurtNumbers, true},
}};

// Only a stored 1 counts as on; any other number reads as off, whatever the default.
bool setting_wnd::IsOn(GameSetting setting) {
    const Line& line = LineOf(setting);
    return Preferences::GetInt(line.key, line.byDefault ? 1 : 0) == 1;
}

void setting_wnd::Apply(GameSetting setting, bool on) {
    const float volume = on ? AudioManager::kFullVolume : 0;
    switch (setting) {
    case GameSetting::Music:
        AudioManager::GetInstance().SetBackgroundVolume(volume);
        break;
    case GameSetting::Sound:
        AudioManager::GetInstance().SetSound3dVolume(volume);
        AudioManager::GetInstance().SetUIVolume(volume);
        break;
    // The frame rate and the sync count change together: on gives -1 and 1, off gives kFrameRate
    // and 0.
    case GameSetting::VSync:
        Application::SetTargetFrameRate(on ? -1 : kFrameRate);
        Application::SetVSyncCount(on ? 1 : 0);
        break;
    case GameSetting::HurtNumbers:
        DamageCal::m_ShowHurtNumber = on;
        break;
    }
}

void setting_wnd::OnInitComponent() {
    m_View.InitComponent(m_WinObj);
    RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { Close(); });
}

void setting_wnd::OnOpen() {
    AttributionMgr::open_func("设置");
    BattleManager::Pause();
    AudioManager::GetInstance().Play2D(CommonSounds::kPopup);
    UIArray* list = m_View.m_layout ? m_View.m_layout->GetComponent<UIArray>() : nullptr;
    RenderAPI::UIArrayCopy(list, static_cast<int>(kLines.size()));
    for (size_t i = 0; i < kLines.size() && list && i < list->m_Items.size(); ++i) {
        LineView& line = m_Lines[i] = BindView<LineView>(list->m_Items[i]);
        RenderAPI::SetTextLan(line.m_zuitext_1.Get(), kLines[i].lanId);
        // SetEnable also writes to the store, so the first opening turns a default into a stored
        // value: a missing vsync_enable becomes 0. Changing byDefault later has no effect for a
        // player who has opened this window.
        SetEnable(line, kLines[i].key, IsOn(kLines[i].setting));
        RenderAPI::AddButtonClick(line.m_btn, [this, i] { OnSwitch(i); });
    }
}

void setting_wnd::OnClose() {
    BattleManager::Play();
}

void setting_wnd::SetEnable(const LineView& line, std::string_view key, bool enable) {
    Preferences::SetInt(key, enable ? 1 : 0);
    RenderAPI::SetActive(line.m_toggle_fill, enable);
    RenderAPI::SetActive(line.m_toggle1, enable);
    RenderAPI::SetActive(line.m_toggle0, !enable);
}

void setting_wnd::OnSwitch(size_t index) {
    const Line& line = kLines[index];
    // Reads the store and not the toggle's picture, so the flip starts from the saved state.
    const bool on = !IsOn(line.setting);
    Preferences::SetInt(line.key, on ? 1 : 0);
    Apply(line.setting, on);
    if (line.setting == GameSetting::VSync)
        tip_wnd::Show(on ? TextId::kVSyncOn : TextId::kVSyncOff);
    SetEnable(m_Lines[index], line.key, on);
}

} // namespace spire
