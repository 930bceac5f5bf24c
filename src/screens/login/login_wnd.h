// The login window: the intro on the first launch, the version labels, the region restriction, and the way into the
// game on a loaded or a new save.
#pragma once

#include "engine/ui/controls/InputField.h"
#include "framework/save/save_all.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_login_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_btnStart);
    VIEW_CONTROL(ZUIButton, m_btnReg);
    VIEW_CONTROL(InputField, m_txtPassword);
    VIEW_CONTROL(InputField, m_txtUserName);
    VIEW_CONTROL(ToggleGroup, m_quality);
    VIEW_CONTROL(ZUIToggle, m_tglNice);
    VIEW_CONTROL(ZUIToggle, m_tglGood);
    VIEW_CONTROL(ZUIText, m_txtLocalVersion);
    VIEW_CONTROL(ZUIText, m_txtBuildVersion);
    VIEW_CONTROL(ZUIText, m_login_limited);
    VIEW_CONTROL(ZUIButton, m_cartoon);
};

// What the region-restriction text says: who may enter without pressing start.
struct LoginRestriction {
    std::string countries;
    std::string cities;
    int state = 0;

    // Null for a text that is not three fields separated by "|" with a whole number last.
    static std::optional<LoginRestriction> Parse(std::string_view reply);
    // Names as the geolocation service gives them; an empty country is never allowed.
    bool Allows(std::string_view country, std::string_view city) const;
};

class login_wnd : public UIAbstract {
public:
    static constexpr std::string_view kClassName = "login_wnd";
    static constexpr std::string_view kSaveFileName = "game_save.zeb";
    static constexpr std::string_view kDefaultUserName = "robot_1";

    login_wnd() : UIAbstract(WindowLayer::Popup) {}

    // Enters the game once; later calls, from the button or a late reply, do nothing.
    void OnClickGoBattle();
    void OnClickReStart();
    // Refills the day's elite attempts when the last play was on an earlier day, counted in UTC.
    static void InitResetSaveData(save_all& save, int64_t now);
    static std::shared_ptr<save_all> NewPlayerSave();

    bool HasEntered() const { return m_Entered; }

    // The save in play, from the moment the game is entered.
    static inline std::shared_ptr<save_all> m_BattleInputMessages;
    // Filled in by the procedures: the switch to the game scene, and the start of the tutorial.
    static inline Action m_EnterScene;
    static inline Action m_StartTutorial;

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnDestroy() override;

    void Continue();
    void OnRestriction(const std::string& reply);
    void Decide(bool allowed);

    v_login_wnd m_View;
    bool m_Entered = false;
};

} // namespace spire
