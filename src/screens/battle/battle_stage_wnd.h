// The stage panel: the strip of stages with the fight-boss button in a normal battle, the wave and the next spawn in
// an elite one, and the buttons of the world map and the tech board.
#pragma once

#include "screens/battle/StageCtrl.h"
#include "ui/controls/UIArray.h"
#include "ui/windows/UIAbstract.h"

#include <climits>

namespace spire {

struct v_battle_stage_wnd : v_base_wnd {
    VIEW_CONTROL(UITransform, m_SceneObject);
    VIEW_CONTROL(ZUIButton, m_fightBoss);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIImage, m_cur);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2_new1);
    VIEW_CONTROL(ZUIButton, m_btnWorld);
    VIEW_CONTROL(ZUIButton, m_btnKeJi);
    VIEW_CONTROL(UITransform, m_normal_stage);
    VIEW_CONTROL(ZUIImage, m_bg);
    VIEW_CONTROL(ZUIText, m_txtEliteStage);
    VIEW_CONTROL(UITransform, m_elite_stage);
    VIEW_CONTROL(ZUIText, m_txtEliteSpaw);
    VIEW_CONTROL(ZUIButton, m_KeJiMask);
    VIEW_CONTROL(UITransform, m_eff_click_world);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new2);
    VIEW_CONTROL(ZUIButton, m_btnWorld2);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1_new3);
    VIEW_CONTROL(ZUIImage, m_zuiimage_5);
    VIEW_CONTROL(UITransform, m_clickBoss);
};

// No parameters.
class battle_stage_wnd : public UIAbstract {
public:
    battle_stage_wnd() : UIAbstract(WindowLayer::Hold) {}

    // The stage changed: the strip slides to it.
    void OnChangeStage();

private:
    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void OnFightBoss();
    void OnBtnWorld();
    void OnEliteWave(int wave);
    void OnCountdown();
    void UpdateOpenFunc(int id);
    void OnWaitChangeMap(bool wait);

    v_battle_stage_wnd m_View;
    Handle<StageCtrl> m_StageCtrl;
    int64_t m_EliteCount = INT_MIN;
};

} // namespace spire
