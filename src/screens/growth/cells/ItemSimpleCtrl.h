// Fills the plain card of any item: `simple_cell` of library/cells.xml.
#pragma once

#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_item_simple : v_base_wnd {
    VIEW_CONTROL(ZUIText, m_txtName);
    VIEW_CONTROL(ZUIRawImage, m_imgIcon);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIText, m_txtCount);
};

class ItemSimpleCtrl {
public:
    static void SetInfo(UIAbstract& win, const v_item_simple& cell, int item_cfg_id, int count);
};

} // namespace spire
