// The elite map: every map of five elite stages with its state, the five stages of the map on show, and its chest
// once all five are won.
#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/scroll/ListView.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_elite_stage_select_wnd : v_base_wnd {
    struct v_stage_button : v_base_wnd {
        VIEW_CONTROL(ZUIImage, m_imgLine);
        VIEW_CONTROL(ZUIText, m_txtStage);
        VIEW_CONTROL(ZUIImage, m_imgCurr);
        VIEW_CONTROL(ZUIButton, m_btnStage);
        VIEW_CONTROL(ZUIImage, m_imgPass);
    };
    // One map in the list.
    struct v_ItemPrefab1 : v_base_wnd {
        VIEW_CONTROL(ZUIButton, m_btnStage);
        VIEW_CONTROL(ZUIImage, m_imgCur);
        VIEW_CONTROL(Text, m_txtName);
        VIEW_CONTROL(Image, m_ItemIcon);
        VIEW_CONTROL(ZUIImage, m_imgPass);
        VIEW_CONTROL(ZUIImage, m_imgLock);
    };

    VIEW_CONTROL(ZUIButton, m_btnElite);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIImage, m_imgTitle0);
    VIEW_CONTROL(ZUIImage, m_imgTitle1);
    VIEW_CONTROL(ZUIImage, m_imgBigIcon);
    VIEW_CONTROL(ZUIImage, m_zuiimage_5);
    // The map's chest.
    VIEW_CONTROL(ZUIButton, m_btnLastStage);
    VIEW_CONTROL(ZUIImage, m_imgAward);
    VIEW_CONTROL(ZUIText, m_txtStageWeak);
    VIEW_CONTROL(ZUIText, m_txtStageWeakValue);
    VIEW_CONTROL(UIArray, m_stage_array);
    VIEW_CONTROL(ListView, m_loop_list);
};

// Optional parameter: [bool won], from the result of an elite battle, which has recorded the win already. The child
// of a `full_window_wnd`.
class elite_stage_select_wnd : public UIAbstract {
public:
    // Draws the map on show.
    void OnUpdateData();

private:
    void OnInitComponent() override;
    void OnOpen() override;

    ListItem* OnGetMapItem(ListView& list, int index);
    void OnClaimChest(int firstStage);
    void OnItemWndClose();
    void OnWorldMap();

    v_elite_stage_select_wnd m_View;
    int m_MapCount = 0;
};

} // namespace spire
