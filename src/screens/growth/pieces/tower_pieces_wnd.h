// The chips' equipment and detail windows, opened from the chip slots of the growth window.
#pragma once

#include "screens/growth/pieces/PiecesEquipWindow.h"

namespace spire {

// Bound by PiecesEquipWindowOf through the control names. This view has both optional ones:
// m_imgType becomes the kind handle, and m_txtAddLevel is taken for the level-up text. Were
// m_txtAddLevel removed, the template would look for m_txtLevelUp, which is not here, and fail to
// compile.
struct v_tower_pieces_equip_wnd : v_base_wnd {
    // The template reaches this type as View::v_ItemPrefab and reads the row's cells from m_array.
    struct v_ItemPrefab : v_base_wnd {
        // Has a kind image and a new mark, which tech cells lack, and one lock where they have
        // two.
        struct v_Item : v_base_wnd {
            VIEW_CONTROL(ZUIButton, m_btnChoose);
            VIEW_CONTROL(ZUIImage, m_imgNew);
            VIEW_CONTROL(Text, m_TextName);
            VIEW_CONTROL(ZUIImage, m_imgChoose);
            VIEW_CONTROL(ZUIImage, m_imgLock);
            VIEW_CONTROL(ZUIImage, m_imgType);
            VIEW_CONTROL(ZUIRawImage, m_ItemIcon);
        };

        VIEW_CONTROL(UIArray, m_array);
    };

    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIImage, m_imgTitle);
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIText, m_zuitext_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ToggleGroup, m_togglegroup_1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3_new1);
    VIEW_CONTROL(ZUIImage, m_zuiimage_2_new1);
    VIEW_CONTROL(ZUIText, m_txtNoPieces);
    VIEW_CONTROL(ZUIText, m_txtChoose);
    VIEW_CONTROL(ZUIButton, m_btnOK);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIButton, m_btnUnequip);
    // The order of declaration here is not the filter order; Toggles() puts the four into it.
    VIEW_CONTROL(ZUIToggle, m_Toggle3);
    VIEW_CONTROL(ZUIToggle, m_ToggleAll);
    VIEW_CONTROL(ZUIToggle, m_Toggle1);
    VIEW_CONTROL(ZUIToggle, m_Toggle2);
    VIEW_CONTROL(ListView, m_loop_list);
    VIEW_CONTROL(UITransform, m_equip_pieces_special);
    VIEW_CONTROL(ZUIImage, m_imgType);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3_new2);
    VIEW_CONTROL(ZUIText, m_txtLevel);
    VIEW_CONTROL(ZUIImage, m_zuiimage_6);
    VIEW_CONTROL(ZUIText, m_txtDesc);
    VIEW_CONTROL(ZUIText, m_txtName);
    VIEW_CONTROL(UITransform, m_exchange);
    VIEW_CONTROL(ZUIProgress, m_proExp);
    VIEW_CONTROL(ZUIText, m_txtPro);
    VIEW_CONTROL(ZUIRawImage, m_imgIcon);
    VIEW_CONTROL(ZUIProgress, m_proExpNext);
    VIEW_CONTROL(ZUIText, m_txtAddLevel);
    VIEW_CONTROL(ZUIImage, m_up_eff);
};

// Beyond the overrides that tech also has, this window turns on ShowInfoFollowsChoice and hooks
// its toggles up in AfterInitPieces.
class tower_pieces_equip_wnd : public PiecesEquipWindowOf<v_tower_pieces_equip_wnd> {
public:
    tower_pieces_equip_wnd();

private:
    PiecesCellControls BindCell(Target cell) const override;
    // The result changes with the toggles, so it must be asked for again after one of them
    // changes.
    BagManager::Items ListPieces() const override;
    BagManager::Items ListFood() const override;
    // Returns the tower type that the window was opened for, so m_Key must be set before a chip is
    // checked.
    int ChooseKey(const Save_ItemInfo& piece) const override;
    // The base answers false, and the tech window keeps that answer.
    bool ShowInfoFollowsChoice() const override { return true; }
    void AfterInitPieces() override;

    // All, then the kinds 1 to 3.
    std::array<ZUIToggle*, 4> Toggles() const;
    // The chip kind that the toggles choose: the last one that is on, and 0 for all.
    int FilterKind() const;
};

// The view of the detail window, bound by name through PiecesSelopWindowOf. Its m_imgType fills
// the kind handle, which stays null in the tech detail window.
struct v_tower_pieces_selop_wnd : v_base_wnd {
    VIEW_CONTROL(ZUIImage, m_zuiimage_2);
    VIEW_CONTROL(ZUIImage, m_imgTitle);
    VIEW_CONTROL(ZUIButton, m_btnClose);
    VIEW_CONTROL(ZUIImage, m_zuiimage_4);
    VIEW_CONTROL(ZUIButton, m_btnOK);
    VIEW_CONTROL(ZUIImage, m_zuiimage_1);
    VIEW_CONTROL(ZUIButton, m_btnUnequip);
    VIEW_CONTROL(ZUIImage, m_imgType);
    VIEW_CONTROL(ZUIImage, m_zuiimage_3);
    VIEW_CONTROL(ZUIText, m_txtLevel);
    VIEW_CONTROL(ZUIImage, m_zuiimage_6);
    VIEW_CONTROL(ZUIText, m_txtDesc);
    VIEW_CONTROL(ZUIText, m_txtName);
    VIEW_CONTROL(UITransform, m_exchange);
    VIEW_CONTROL(ZUIText, m_txtPro);
    VIEW_CONTROL(ZUIProgress, m_proExp);
    VIEW_CONTROL(ZUIRawImage, m_imgIcon);
};

// Names the chip equipment window and the text for an unknown level; opening, closing and binding
// come from the bases.
class tower_pieces_selop_wnd : public PiecesSelopWindowOf<v_tower_pieces_selop_wnd> {
private:
    void OpenEquip(UIPiecesOp op) override;
    int LevelUnknownText() const override;
};

} // namespace spire
