// Fills a chip's slot or card: `chip_slot` and `chip_cell` of library/cells.xml.
#pragma once

#include "framework/save/save_all.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

struct v_onepieces : v_base_wnd {
    VIEW_CONTROL(ZUIButton, m_btnPieces);
    VIEW_CONTROL(ZUIImage, m_piecesType);
    VIEW_CONTROL(ZUIText, m_piecesLevel);
    VIEW_CONTROL(ZUIText, m_txtLock);
    VIEW_CONTROL(UITransform, m_piecesLock);
    VIEW_CONTROL(ZUIRawImage, m_imgPieces);
    VIEW_CONTROL(ZUIImage, m_imgAdd);
    VIEW_CONTROL(ZUIImage, m_piecesTypeBg);
    VIEW_CONTROL(ZUIText, m_name);
    VIEW_CONTROL(ZUIImage, m_imgBg);
    VIEW_CONTROL(ZUIText, m_txtCount);
    VIEW_CONTROL(ZUIImage, m_active_eff);
};

class OnePiecesCtrl {
public:
    // Slot `pieces_index` of a tower type whose stars add up to `star`. `findItem` is null for an empty slot. The
    // card and the name are filled but left hidden. `clickCall` may be empty.
    static void SetInfo(UIAbstract& win, const v_onepieces& cell, int pieces_index, int star,
                        const Save_ItemInfo* findItem, Action clickCall, int count);
};

} // namespace spire
