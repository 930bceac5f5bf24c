// Fills the cards of towers and of the two build materials: `tower_cell` and `build_cell` of library/cells.xml.
#pragma once

#include "config/rows/t_towerBean.h"
#include "framework/save/save_all.h"
#include "ui/controls/ZUIControls.h"
#include "ui/controls/ZUIProgress.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_TowerItem : v_base_wnd {
    VIEW_CONTROL(ZUIText, m_txtStar);
    VIEW_CONTROL(ZUIText, m_txtProgress);
    VIEW_CONTROL(ZUIImage, m_imgUp);
    VIEW_CONTROL(ZUIImage, m_imgTowerQuality);
    VIEW_CONTROL(ZUIRawImage, m_imgTowerIcon);
    VIEW_CONTROL(ZUIText, m_txtName);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ZUIProgress, m_proTowers);
    VIEW_CONTROL(ZUIImage, m_imgChoose);
    VIEW_CONTROL(ZUIButton, m_btnItem);
    VIEW_CONTROL(ZUIImage, m_zuiimage_7);
    VIEW_CONTROL(ZUIImage, m_imgFull);
    VIEW_CONTROL(ZUIText, m_txtCount);
};

struct v_build_item : v_base_wnd {
    VIEW_CONTROL(ZUIText, m_txtStar);
    VIEW_CONTROL(ZUIText, m_txtProgress);
    VIEW_CONTROL(ZUIImage, m_imgUp);
    VIEW_CONTROL(ZUIImage, m_imgTowerQuality);
    VIEW_CONTROL(ZUIRawImage, m_imgTowerIcon);
    VIEW_CONTROL(ZUIText, m_txtName);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ZUIProgress, m_proTowers);
    VIEW_CONTROL(ZUIButton, m_btnItem);
    VIEW_CONTROL(ZUIImage, m_zuiimage_7);
    VIEW_CONTROL(ZUIImage, m_imgFull);
    VIEW_CONTROL(ZUIText, m_txtCount);
};

// `count` is an amount that is being received: it is shown, and counted as held. `clickCall` may be empty.
class TowerItemCtrl {
public:
    // `info` is null for a tower that is not owned.
    static void SetInfo(UIAbstract& win, const v_TowerItem& cell, const t_towerBeanHF& cfg,
                        const Save_TowerLevelInfo* info, Action clickCall, int count);
    static void SetBuildItemLevel(UIAbstract& win, const v_build_item& cell, Action clickCall, int count);
    static void SetAreaItem(UIAbstract& win, const v_build_item& cell, Action clickCall, int count);
};

} // namespace spire
