// The tech pieces' equipment and detail windows, opened from the cells of the tech board.
#pragma once

#include "screens/growth/pieces/PiecesEquipWindow.h"

namespace spire {

// PiecesEquipWindowOf reads these controls by name, so renaming one of those it uses stops the
// template from compiling. Two names are optional there: without m_imgType the kind handle stays
// null, and without m_txtAddLevel the level-up text is taken from m_txtLevelUp.
struct v_keji_pieces_equip_wnd : v_base_wnd {
    // One row of the list. The template names this type as View::v_ItemPrefab and takes m_array
    // from it as the row's cells, so both names must stay.
    struct v_ItemPrefab : v_base_wnd {
        struct v_Item : v_base_wnd {
            VIEW_CONTROL(ZUIButton, m_btnChoose);
            VIEW_CONTROL(Text, m_TextName);
            VIEW_CONTROL(ZUIImage, m_imgChoose);
            VIEW_CONTROL(ZUIRawImage, m_ItemIcon);
            VIEW_CONTROL(ZUIImage, m_imgLock2);
            VIEW_CONTROL(ZUIImage, m_imgLock1);
        };

        VIEW_CONTROL(UIArray, m_array);
    };

    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIImage, m_imgTitle);
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIText, m_zuitext_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2_new1);
    VIEW_CONTROL(ZUIText, m_txtNoPieces);
    VIEW_CONTROL(ZUIText, m_txtChoose);
    VIEW_CONTROL(ZUIButton, m_btnOK);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIButton, m_btnUnequip);
    VIEW_CONTROL(ListView, m_loop_list);
    VIEW_CONTROL(UITransform, m_equip_pieces_special);
    VIEW_CONTROL(ZUIText, m_txtLevel);
    VIEW_CONTROL(ZUIImage, m_zuiimage_6);
    VIEW_CONTROL(ZUIText, m_txtDesc);
    VIEW_CONTROL(ZUIText, m_txtName);
    VIEW_CONTROL(UITransform, m_exchange);
    VIEW_CONTROL(ZUIProgress, m_proExp);
    VIEW_CONTROL(ZUIText, m_txtPro);
    VIEW_CONTROL(ZUIRawImage, m_imgIcon);
    VIEW_CONTROL(ZUIProgress, m_proExpNext);
    VIEW_CONTROL(ZUIText, m_txtLevelUp);
    VIEW_CONTROL(ZUIImage, m_up_eff);
};

// Fills in the tech answers to the base window's questions; the view is bound by
// PiecesEquipWindowOf.
class keji_pieces_equip_wnd : public PiecesEquipWindowOf<v_keji_pieces_equip_wnd> {
public:
    keji_pieces_equip_wnd();

    // (subType − 1) / 2: the pair of sub-types that a piece belongs to.
    static int GetKeJiFFG(int subType) { return (subType - 1) / 2; }

private:
    PiecesCellControls BindCell(Target cell) const override;
    // Depends on m_Key, so it gives the right pieces only after the sub-type has been taken from
    // the parameters.
    BagManager::Items ListPieces() const override;
    BagManager::Items ListFood() const override;
    int ChooseKey(const Save_ItemInfo& piece) const override;
    // Reads m_Op to decide which texts show, so the mode must be known before it runs.
    void OnOpenExtra() override;
};

// Bound by PiecesSelopWindowOf under the same naming rule as the equipment view. It has no
// m_imgType either, so the detail window's kind handle stays null.
struct v_keji_pieces_selop_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIImage, m_imgTitle);
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ZUIButton, m_btnOK);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIButton, m_btnUnequip);
    VIEW_CONTROL(ZUIText, m_txtLevel);
    VIEW_CONTROL(ZUIImage, m_zuiimage_6);
    VIEW_CONTROL(ZUIText, m_txtDesc);
    VIEW_CONTROL(ZUIText, m_txtName);
    VIEW_CONTROL(UITransform, m_exchange);
    VIEW_CONTROL(ZUIText, m_txtPro);
    VIEW_CONTROL(ZUIProgress, m_proExp);
    VIEW_CONTROL(ZUIRawImage, m_imgIcon);
};

// Adds only the two things the shared detail window cannot know: which equipment window to open,
// and which text stands for an unknown level.
class keji_pieces_selop_wnd : public PiecesSelopWindowOf<v_keji_pieces_selop_wnd> {
private:
    void OpenEquip(UIPiecesOp op) override;
    int LevelUnknownText() const override;
};

} // namespace spire
