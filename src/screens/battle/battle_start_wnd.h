// The banner that opens every stage: the stage number, or the boss's banner with its music. Its close starts the
// stage, after the banner of a feature that the stage unlocks.
#pragma once

#include "assets/sound/AudioManager.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_battle_start_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIText, m_stage);
    VIEW_CONTROL(UITransform, m_boss);
    VIEW_CONTROL(ZUIImage, m_normal);
};

// No parameters.
class battle_start_wnd : public UIAbstract {
public:
    battle_start_wnd() : UIAbstract(WindowLayer::Hold) {}

    // The stage's clock-driven work begins, and the HUD hears of it.
    static void Begin();

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void ShowBanner();

    v_battle_start_wnd m_View;
    static inline AudioManager::Sound m_BossMusic;
};

} // namespace spire
