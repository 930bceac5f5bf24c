// The settings: music, sounds, vertical sync and damage numbers, each on or off, kept from one run to the next.
#pragma once

#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_setting_wnd : v_base_wnd {
    struct v_setting_line : v_base_wnd {
        // The whole line.
        VIEW_CONTROL(ZUIButton, m_btn);
        // The fill and the knob on the right show it on, the knob on the left off.
        VIEW_CONTROL(ZUIImage, m_toggle_fill);
        VIEW_CONTROL(ZUIImage, m_toggle0);
        VIEW_CONTROL(ZUIImage, m_toggle1);
        VIEW_CONTROL(ZUIImage, m_toggle_bg);
        VIEW_CONTROL(ZUIText, m_zuitext_1);
    };

    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_5);
    // Carries the `UIArray` of the lines.
    VIEW_CONTROL(UITransform, m_layout);
};

// The player's settings, in the order of the window's lines.
enum class GameSetting { Music, Sound, VSync, HurtNumbers };

// Opened by class without parameters. The battle is paused while it is open.
class setting_wnd : public UIAbstract {
public:
    struct Line {
        GameSetting setting;
        // In the preference store, 1 for on and 0 for off.
        std::string_view key;
        int lanId;
        // What a missing key reads as.
        bool byDefault;
    };

    static const std::array<Line, 4> kLines;
    // Frames a second without vertical sync.
    static constexpr int kFrameRate = 55;

    // What the preference store holds; missing, the default.
    static bool IsOn(GameSetting setting);
    // Puts a setting into effect, without storing it.
    static void Apply(GameSetting setting, bool on);

private:
    using LineView = v_setting_wnd::v_setting_line;

    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    static void SetEnable(const LineView& line, std::string_view key, bool enable);
    void OnSwitch(size_t index);

    v_setting_wnd m_View;
    std::array<LineView, 4> m_Lines;
};

} // namespace spire
