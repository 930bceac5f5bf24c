// The world map of the normal campaign: one button for each range of stages, of which only the current one can be
// touched, and that reloads the battle on its map. It opens inside a `full_window_wnd`.
#pragma once

#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_stage_select_wnd : v_base_wnd {
    // One range of stages. Its map entry's "stage_array" holds these.
    struct v_stage_button : v_base_wnd {
        VIEW_CONTROL(ZUIImage, m_imgLockStage);
        VIEW_CONTROL(ZUIButton, m_btnCurStage);
        VIEW_CONTROL(ZUIImage, m_imgPassStage);
    };

    VIEW_CONTROL(ZUIButton, m_btnElite);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIImage, m_imgTitle0);
    VIEW_CONTROL(UIArray, m_map_array);
    VIEW_CONTROL(ZUIImage, m_imgTitle1);
};

// No parameters; the child of a `full_window_wnd`.
class stage_select_wnd : public UIAbstract {
public:
    // The frame's close callback of both maps: back from an elite battle to the normal one.
    static void ReturnToNormalBattle();

private:
    void OnInitComponent() override;
    void OnOpen() override;

    void OnElite();
    void ChangeToCurrentMap();

    v_stage_select_wnd m_View;
    std::vector<std::pair<int, int>> m_Stages;
    bool m_bStagesRead = false;
};

} // namespace spire
