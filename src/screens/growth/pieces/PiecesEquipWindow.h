// The equipment windows of chips and tech pieces: one implementation, in which a piece is equipped into an empty
// slot, changed for the one in a filled slot, or strengthened by feeding it other pieces of the bag.
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/ui/scroll/ListView.h"
#include "growth/pieces/PieceSlots.h"
#include "ui/controls/UIArray.h"
#include "ui/controls/ZUIControls.h"
#include "ui/controls/ZUIProgress.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIAbstract.h"

namespace spire {

enum class UIPiecesOp { Equip, Change, Strengthen };

// Sits on a list of rows of piece cells, and says how many cells a row holds.
class PiecesGrid : public Component {
public:
    void Describe(Fields& fields) override;

    int m_CellsPerRow = 4;
};

// The controls that both equipment windows have, bound from each one's own view.
struct PiecesEquipControls {
    Handle<ZUIImage> title, upEffect, kind;
    Handle<ZUIButton> ok, unequip;
    Handle<ZUIText> noPieces, choose, level, desc, name, progress, levelUp;
    Handle<ListView> list;
    Handle<UITransform> emptyPanel, exchange;
    Handle<ZUIProgress> exp, expNext;
    Handle<ZUIRawImage> icon;
};

struct PiecesCellControls {
    Handle<ZUIButton> choose;
    Handle<Text> level;
    Handle<ZUIImage> mark, kind, fresh;
    Handle<ZUIRawImage> icon;
    // The tech window marks odd and even sub-types apart; the chip window has one lock.
    Handle<ZUIImage> lockOdd, lockEven;
};

// What the chip and the tech windows do differently, apart from their lists and views.
struct PiecesWindowTexts {
    std::string atlas;
    int refused, countLimit, notInSuit;
    int changed, changedIntoEmpty, equipped, unequipped, strengthened;
    int levelUnknown;
    int strengthenSound;
};

// Parameters: the mode, the key (tech: the sub-type, chips: the tower type), the slot, and for tech pieces the
// equipped piece when the mode is not equip.
class PiecesEquipWindow : public UIAbstract {
public:
    static constexpr int kNone = INT32_MIN;

    UIPiecesOp GetOp() const { return m_Op; }

protected:
    PiecesEquipWindow(const PieceFamily& family, const PiecesWindowTexts& texts);

    // Binds the window's view, the close button, and fills `m_Controls`.
    virtual void BindControls() = 0;
    virtual UIArray* BindRow(Target row) const = 0;
    virtual PiecesCellControls BindCell(Target cell) const = 0;
    // The pieces offered outside strengthen mode, and in it.
    virtual BagManager::Items ListPieces() const = 0;
    virtual BagManager::Items ListFood() const = 0;
    // The key that a piece is checked against: its sub-type for tech pieces, the window's tower type for chips.
    virtual int ChooseKey(const Save_ItemInfo& piece) const = 0;
    // Chips take every piece they show as the one described, keep it after an unequip, and describe it after
    // every rebuild of the list.
    virtual bool ShowInfoFollowsChoice() const { return false; }
    virtual void AfterInitPieces() {}
    virtual void OnOpenExtra() {}

    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    void OnInitPieces(bool refreshList);
    void OnUpdateDesc(const Save_ItemInfo* info);
    void SetTitle();

    const PieceFamily& m_Family;
    const PiecesWindowTexts& m_Texts;
    PiecesEquipControls m_Controls;
    int m_Key = 0;
    int m_PiecesSlot = 0;
    UIPiecesOp m_Op = UIPiecesOp::Equip;
    int m_EquipChooseItemId = kNone;
    // The equipped piece that was handed in, or for chips the piece last shown.
    BagManager::Item m_ShowInfo;
    // In the order of marking, which is the order of feeding.
    OrderedMap<int, bool> m_ChooseItemIds;

private:
    // The piece in the slot being served, which strengthening feeds. Null when the slot is empty.
    BagManager::Item Equipped() const;
    int RowCount() const;
    ListItem* OnShowPiecesList(ListView& list, int index);
    void OnShowPiecesListItem(Target cell, int bigIndex, int smallIndex, const BagManager::Item& info);
    // The choice mark is set from the piece that a cell now stands for, never from a remembered cell.
    void PointAtLessonPiece(Target cell);
    void ShowMark(const PiecesCellControls& cell, const Save_ItemInfo& info) const;
    void RefreshShownMarks();
    CanChooseReason CanChoose(int key, const Save_ItemInfo& chooseInfo) const;
    void OnClickPiece(const BagManager::Item& info);
    void OnShowEquip(const BagManager::Item& info);
    void UpdateOKButtonState();
    void UpdateUnEquipButtonState();
    void OnConfirm(const BagManager::Item& piece);
    void OnStrengthen();
    void OnUnequip();

    BagManager::Items m_Pieces;
    int m_CellsPerRow = 4;
};

// Parameters: the sub-type, the slot and the piece on it.
class PiecesSelopWindow : public UIAbstract {
protected:
    struct Controls {
        Handle<ZUIButton> ok, unequip;
        Handle<ZUIImage> kind;
        Handle<ZUIText> level, desc, name, progress;
        Handle<ZUIProgress> exp;
        Handle<ZUIRawImage> icon;
    };

    // Binds the window's view, the close button, and fills `m_Controls`.
    virtual void BindControls() = 0;
    // Opens the family's equipment window beside this one, under the same parent.
    virtual void OpenEquip(UIPiecesOp op) = 0;
    virtual int LevelUnknownText() const = 0;

    void OnInitComponent() override;
    void OnOpen() override;
    void OnClose() override;

    Controls m_Controls;
    int m_Key = 0;
    int m_PiecesSlot = 0;
    BagManager::Item m_ShowInfo;

private:
    void OpenAndClose(UIPiecesOp op);
};

// Binds a family's view: the chip and tech views name their shared controls alike.
template <class View>
class PiecesEquipWindowOf : public PiecesEquipWindow {
protected:
    using PiecesEquipWindow::PiecesEquipWindow;

    void BindControls() override {
        m_View.InitComponent(m_WinObj);
        RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { Close(); });
        const View& view = m_View;
        m_Controls = {.title = view.m_imgTitle,
                      .upEffect = view.m_up_eff,
                      .kind = nullptr,
                      .ok = view.m_btnOK,
                      .unequip = view.m_btnUnequip,
                      .noPieces = view.m_txtNoPieces,
                      .choose = view.m_txtChoose,
                      .level = view.m_txtLevel,
                      .desc = view.m_txtDesc,
                      .name = view.m_txtName,
                      .progress = view.m_txtPro,
                      .levelUp = nullptr,
                      .list = view.m_loop_list,
                      .emptyPanel = view.m_equip_pieces_special,
                      .exchange = view.m_exchange,
                      .exp = view.m_proExp,
                      .expNext = view.m_proExpNext,
                      .icon = view.m_imgIcon};
        if constexpr (requires { view.m_imgType; })
            m_Controls.kind = view.m_imgType;
        if constexpr (requires { view.m_txtAddLevel; })
            m_Controls.levelUp = view.m_txtAddLevel;
        else
            m_Controls.levelUp = view.m_txtLevelUp;
    }
    UIArray* BindRow(Target row) const override { return BindView<typename View::v_ItemPrefab>(row).m_array; }

    View m_View;
};

template <class View>
class PiecesSelopWindowOf : public PiecesSelopWindow {
protected:
    void BindControls() override {
        m_View.InitComponent(m_WinObj);
        RenderAPI::AddButtonClick(m_View.m_btnClose, [this] { Close(); });
        const View& view = m_View;
        m_Controls = {.ok = view.m_btnOK,
                      .unequip = view.m_btnUnequip,
                      .kind = nullptr,
                      .level = view.m_txtLevel,
                      .desc = view.m_txtDesc,
                      .name = view.m_txtName,
                      .progress = view.m_txtPro,
                      .exp = view.m_proExp,
                      .icon = view.m_imgIcon};
        if constexpr (requires { view.m_imgType; })
            m_Controls.kind = view.m_imgType;
    }

    View m_View;
};

} // namespace spire
