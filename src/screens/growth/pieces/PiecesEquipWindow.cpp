/*
 * Runs the popup in which a piece is chosen for one slot, to equip it, to exchange it, or to
 * strengthen the piece already there by feeding it others. The operation decides which pieces are
 * listed and what a click on one means. Opening reads the parameters and loads the list, clicks
 * change the choice and the details, and the ok button carries it out, then announces the slot and
 * rebuilds the family. A smaller popup shows one piece and leads into this one to exchange or
 * strengthen it.
 */
#include "screens/growth/pieces/PiecesEquipWindow.h"

#include "assets/sound/AudioManager.h"
#include "config/Language.h"
#include "config/TextId.h"
#include "config/rows/t_itemBean.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "growth/TowerGrowUpManager.h"
#include "growth/pieces/PieceLevels.h"
#include "meta/tasks/TaskManager.h"
#include "screens/growth/cells/ItemLooks.h"
#include "screens/tutorial/GuideSteps.h"
#include "ui/behaviours/StartAnimation.h"
#include "ui/common/tip_wnd.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITools.h"

namespace spire {
namespace {

const RegisterComponent<PiecesGrid> s_Grid("PiecesGrid");

const std::string kMax = "MAX";

// Clamped here because ItemLooks::Share can give more than 1 when the experience held exceeds what
// the level needs.
void SetShare(ZUIProgress* bar, float share) {
    if (bar)
        bar->m_Percent = std::clamp(share, 0.f, 1.f);
}

// The few controls that ShowPiece fills, gathered so that both windows can use it although their
// control sets are different types.
struct PieceLooks {
    Graphic* icon;
    Graphic* kind;
    Text* name;
    Text* level;
};

// A piece without an item row shows its level alone: a reused window keeps nothing of the piece before.
void ShowPiece(UIAbstract& win, const PieceLooks& looks, const Save_ItemInfo& piece) {
    const t_itemBeanHF* item = t_itemBeanHF::GetConfig(piece.m_CfgId);
    RenderAPI::SetActive(looks.icon, item != nullptr);
    RenderAPI::SetActive(looks.kind, item != nullptr);
    if (item) {
        ItemLooks::SetIcon(win, looks.icon, item->t_icon);
        ItemLooks::SetKindMark(win, looks.kind, item->t_child_type);
        RenderAPI::SetTextLan(looks.name, item->t_name);
    } else {
        RenderAPI::SetText(looks.name, "");
    }
    RenderAPI::SetText(looks.level, UITools::LevelText(piece.m_Level));
}

// The map serves as a set of item ids: an id is chosen by being present, and the stored bool is
// not read.
std::vector<int> Keys(const OrderedMap<int, bool>& chosen) {
    std::vector<int> keys;
    keys.reserve(chosen.size());
    for (const auto& [itemId, on] : chosen)
        keys.push_back(itemId);
    return keys;
}

} // namespace

void PiecesGrid::Describe(Fields& fields) {
    fields("cellsPerRow", m_CellsPerRow);
}

PiecesEquipWindow::PiecesEquipWindow(const PieceFamily& family, const PiecesWindowTexts& texts)
    : UIAbstract(WindowLayer::Popup), m_Family(family), m_Texts(texts) {}

void PiecesEquipWindow::OnInitComponent() {
    BindControls();
    if (ListView* list = m_Controls.list) {
        // The list's items go into its content, and so does this setting.
        if (const PiecesGrid* grid = list->GetObject().GetComponentInChildren<PiecesGrid>(true))
            m_CellsPerRow = std::max(grid->m_CellsPerRow, 1);
        // The list starts empty, and OnInitPieces gives it its rows on each opening, once the
        // operation and slot are known.
        list->Init(0, [this](ListView& shown, int index) { return OnShowPiecesList(shown, index); });
    }
}

// The parameters are the operation, the key and the slot, in this order. They are read first
// because the title, the list and the slot lookup depend on them.
void PiecesEquipWindow::OnOpen() {
    m_Op = Param<UIPiecesOp>(0);
    m_Key = Param<int>(1);
    m_PiecesSlot = Param<int>(2);
    OnOpenExtra();
    SetTitle();
    // These are starting states. For a filled slot, OnShowEquip sets the panel and the exchange
    // part again from the piece it finds.
    RenderAPI::SetActive(m_Controls.emptyPanel, m_Op == UIPiecesOp::Equip);
    RenderAPI::SetActive(m_Controls.exchange, m_Op == UIPiecesOp::Change);
    RenderAPI::SetActive(m_Controls.unequip, m_Op == UIPiecesOp::Change);
    RenderAPI::SetActive(m_Controls.upEffect, false);
    OnInitPieces(false);
}

void PiecesEquipWindow::OnClose() {
    m_ShowInfo = nullptr;
    m_Pieces.clear();
}

void PiecesEquipWindow::SetTitle() {
    // The sprite name holds the operation's numeric value, so a value of 2 asks for "title2".
    // Renumbering UIPiecesOp means renaming the sprites.
    SetImage(m_Controls.title, m_Texts.atlas, Format("title{0}", static_cast<int>(m_Op)));
}

// Looked up anew on each call and not cached, so callers see the slot as it is now and must handle
// null for an empty one.
BagManager::Item PiecesEquipWindow::Equipped() const {
    return PieceSlots::InSlot(m_Family, m_Key, m_PiecesSlot);
}

// Reloads the list and drops the choice made in the old one. `refreshList` is true only after
// unequipping, where the caller clears the details itself.
void PiecesEquipWindow::OnInitPieces(bool refreshList) {
    m_Pieces = m_Op == UIPiecesOp::Strengthen ? ListFood() : ListPieces();
    m_ChooseItemIds.clear();
    m_EquipChooseItemId = kNone;
    if (ListView* list = m_Controls.list) {
        // Going through 0 makes the count change even when the new list has as many rows as the
        // old one.
        list->SetItemCount(0);
        list->SetItemCount(RowCount());
    }
    RenderAPI::SetActive(m_Controls.noPieces, m_Pieces.empty());
    // An empty slot with nothing to put in it says so, and offers no button that does nothing.
    const bool nothingToEquip = m_Op == UIPiecesOp::Equip && m_Pieces.empty();
    RenderAPI::SetTextLan(m_Controls.choose, nothingToEquip ? TextId::kNothingToEquip : TextId::kChoosePiece);
    RenderAPI::SetActive(m_Controls.ok, !nothingToEquip);
    // In Equip mode the slot is empty, so the details wait until a piece is clicked.
    if (!refreshList && m_Op != UIPiecesOp::Equip) {
        // Opened for a filled slot; one that has been emptied meanwhile shows nothing.
        const BagManager::Item equipped = Equipped();
        OnShowEquip(equipped);
        OnUpdateDesc(equipped.get());
        RenderAPI::AddButtonClick(m_Controls.unequip, [this] { OnUnequip(); });
    }
    AfterInitPieces();
    // Must come after OnShowEquip, whose progress numbers it replaces with "MAX" for a piece at
    // its last level.
    UpdateOKButtonState();
    UpdateUnEquipButtonState();
}

int PiecesEquipWindow::RowCount() const {
    // Rounds up, so a partly filled last row counts: 7 pieces at 3 per row give (7 + 2) / 3 = 3
    // rows, and no pieces give 0.
    return static_cast<int>((std::ssize(m_Pieces) + m_CellsPerRow - 1) / m_CellsPerRow);
}

ListItem* PiecesEquipWindow::OnShowPiecesList(ListView& list, int index) {
    if (index < 0 || index >= RowCount())
        return nullptr;
    ListItem* row = list.NewItem("ItemPrefab");
    if (!row)
        return nullptr;
    row->GetObject().SetName(Format("ItemPrefab{0}", index));
    UIArray* cells = BindRow(*row);
    RenderAPI::UIArrayCopy(cells, m_CellsPerRow);
    if (!cells)
        return row;
    if (index == 0 && !m_Pieces.empty() && m_Op == UIPiecesOp::Equip && !cells->m_Items.empty()) {
        // The lesson fits a piece that this slot takes: a chip for other towers would only be refused.
        size_t lesson = 0;
        const size_t shown = std::min(cells->m_Items.size(), m_Pieces.size());
        // Only pieces that have a cell in this first row are tried. If none of them fits, the
        // first cell remains the target.
        for (size_t k = 0; k < shown; ++k) {
            if (CanChoose(ChooseKey(*m_Pieces[k]), *m_Pieces[k]) == CanChooseReason::CanChoose) {
                lesson = k;
                break;
            }
        }
        PointAtLessonPiece(cells->m_Items[lesson]);
    }
    for (int k = 0; k < std::ssize(cells->m_Items); ++k) {
        const Handle<Component>& cell = cells->m_Items[static_cast<size_t>(k)];
        // Row 2 with 3 cells per row starts at piece 6, so its second cell holds piece 7. Cells
        // past the last piece are hidden.
        const int at = index * m_CellsPerRow + k;
        RenderAPI::SetActive(cell, at < std::ssize(m_Pieces));
        if (at < std::ssize(m_Pieces))
            OnShowPiecesListItem(cell, index, k, m_Pieces[static_cast<size_t>(at)]);
    }
    return row;
}

void PiecesEquipWindow::OnShowPiecesListItem(Target cell, int /*bigIndex*/, int /*smallIndex*/,
                                             const BagManager::Item& info) {
    const PiecesCellControls controls = BindCell(cell);
    const t_itemBeanHF* item = t_itemBeanHF::GetConfig(info->m_CfgId);
    // Everything a cell shows is set anew, because a row that scrolled away comes back for other pieces.
    RenderAPI::SetActive(controls.icon, item != nullptr);
    if (item) {
        ItemLooks::SetIcon(*this, controls.icon, item->t_icon);
        ItemLooks::SetKindMark(*this, controls.kind, item->t_child_type);
    }
    RenderAPI::SetActive(controls.fresh, false);
    RenderAPI::SetText(controls.level, UITools::LevelText(info->m_Level));
    ShowMark(controls, *info);
    // Food is never shown as locked, because the slot's rules matter only for pieces that would go
    // into it.
    const bool locked =
        m_Op != UIPiecesOp::Strengthen && CanChoose(ChooseKey(*info), *info) != CanChooseReason::CanChoose;
    // Odd and even child types have separate lock pictures. A cell without the even one uses the
    // odd one for both, and a piece without an item row counts as even.
    const bool odd = item && item->t_child_type % 2 != 0;
    RenderAPI::SetActive(controls.lockOdd, locked && (odd || !controls.lockEven));
    RenderAPI::SetActive(controls.lockEven, locked && !odd);
    // The handler keeps its own copy of the handle, so it doesn't depend on a place in `m_Pieces`,
    // which is replaced on each reload.
    RenderAPI::AddButtonClick(controls.choose, [this, info] { OnClickPiece(info); });
}

void PiecesEquipWindow::PointAtLessonPiece(Target cell) {
    // The tech board's lesson and the chips' each fit the first piece that the slot takes.
    const bool tech = &m_Family == &PieceSlots::kTech;
    GuideManager& guide = GuideManager::GetInstance();
    const int choose = tech ? 1102 : 1201;
    const int fit = tech ? 1103 : 1202;
    if (!guide.IsGuideIdInGroup(choose))
        return;
    const PiecesCellControls controls = BindCell(cell);
    GuideSteps::PointAt(choose, controls.choose, false);
    ZUIButton* ok = m_Controls.ok;
    // The step for the ok button is added only while the choosing step is the current one. Its
    // target is filled in by the callback.
    if (ok && guide.GetCurrentId() == choose)
        guide.AddStep(
            fit, [ok](GuideStep& step) { step.m_Target0 = &ok->GetObject(); }, true);
}

// Strengthening marks every piece in the set of food, while the other operations mark the single
// chosen id.
void PiecesEquipWindow::ShowMark(const PiecesCellControls& cell, const Save_ItemInfo& info) const {
    const bool chosen =
        m_Op == UIPiecesOp::Strengthen ? m_ChooseItemIds.contains(info.m_ItemId) : info.m_ItemId == m_EquipChooseItemId;
    RenderAPI::SetActive(cell.mark, chosen);
}

// Redraws only the marks, and only on rows that the list has at hand, so a click doesn't reload
// the list. Rows bound later get their mark from OnShowPiecesListItem.
void PiecesEquipWindow::RefreshShownMarks() {
    ListView* list = m_Controls.list;
    if (!list)
        return;
    for (int index = 0; index < list->ItemCount(); ++index) {
        ListItem* row = list->ShownItem(index);
        UIArray* cells = row ? BindRow(*row) : nullptr;
        if (!cells)
            continue;
        for (int k = 0; k < std::ssize(cells->m_Items); ++k)
            if (const int at = index * m_CellsPerRow + k; at < std::ssize(m_Pieces))
                ShowMark(BindCell(cells->m_Items[static_cast<size_t>(k)]), *m_Pieces[static_cast<size_t>(at)]);
    }
}

CanChooseReason PiecesEquipWindow::CanChoose(int key, const Save_ItemInfo& chooseInfo) const {
    return m_Family.canChoose(key, chooseInfo);
}

void PiecesEquipWindow::OnClickPiece(const BagManager::Item& info) {
    if (m_Op == UIPiecesOp::Strengthen) {
        // A click toggles: erasing tells whether the piece was chosen, and only one that was not
        // is added.
        if (!m_ChooseItemIds.erase(info->m_ItemId))
            m_ChooseItemIds.emplace(info->m_ItemId, true);
        RefreshShownMarks();
        const BagManager::Item equipped = Equipped();
        OnUpdateDesc(equipped.get());
        UpdateOKButtonState();
        return;
    }
    const CanChooseReason reason = CanChoose(ChooseKey(*info), *info);
    if (reason != CanChooseReason::CanChoose) {
        // Reasons other than these two leave `because` at 0 and lead to the family's general
        // refusal. A refused click keeps the earlier choice.
        const int because = reason == CanChooseReason::CountLimit  ? m_Texts.countLimit
                            : reason == CanChooseReason::NotInSuit ? m_Texts.notInSuit
                                                                   : 0;
        tip_wnd::Show(because ? Language::Text(TextId::kEquipRefusedBecause, Language::Text(because))
                              : Language::Text(m_Texts.refused));
        return;
    }
    // Set before the marks are redrawn, because ShowMark compares each piece with this id. A
    // second click on the same piece leaves it chosen.
    m_EquipChooseItemId = info->m_ItemId;
    RefreshShownMarks();
    OnShowEquip(info);
    OnUpdateDesc(info.get());
    UpdateOKButtonState();
}

void PiecesEquipWindow::OnShowEquip(const BagManager::Item& info) {
    if (!info) {
        RenderAPI::SetActive(m_Controls.emptyPanel, true);
        RenderAPI::SetActive(m_Controls.exchange, false);
        return;
    }
    // Where `m_ShowInfo` doesn't follow the choice, it is set only once a piece has been placed.
    if (ShowInfoFollowsChoice())
        m_ShowInfo = info;
    RenderAPI::SetActive(m_Controls.emptyPanel, false);
    RenderAPI::SetActive(m_Controls.exchange, true);
    ShowPiece(*this, {m_Controls.icon, m_Controls.kind, m_Controls.name, m_Controls.level}, *info);
    // Without a level row the bar is full, and the text is left to OnUpdateDesc, which both
    // callers that pass a piece run next.
    if (const t_piecesBeanHF* row = PieceLevels::Row(*info)) {
        SetShare(m_Controls.exp, ItemLooks::Share(info->m_Exp, row->t_up_exp));
        RenderAPI::SetText(m_Controls.progress, Format("{0}/{1}", info->m_Exp, row->t_up_exp));
    } else {
        SetShare(m_Controls.exp, 1);
    }
    RenderAPI::SetActive(m_Controls.unequip, m_Op == UIPiecesOp::Change);
    // The button is bound to the piece shown last, and OnConfirm places that one.
    RenderAPI::AddButtonClick(m_Controls.ok, [this, info] { OnConfirm(info); });
}

// Fills the description and the preview bar. With null it hides the level and the name and leaves
// the other texts alone.
void PiecesEquipWindow::OnUpdateDesc(const Save_ItemInfo* info) {
    RenderAPI::SetActive(m_Controls.level, info != nullptr);
    RenderAPI::SetActive(m_Controls.name, info != nullptr);
    if (!info)
        return;
    const t_piecesBeanHF* current = PieceLevels::Row(*info);
    int gained = 0;
    float share = current ? ItemLooks::Share(info->m_Exp, current->t_up_exp) : 1;
    if (m_Op == UIPiecesOp::Strengthen) {
        const std::vector<int> food = Keys(m_ChooseItemIds);
        const PieceLevels::Preview preview = PieceLevels::PreviewStrengthen(*info, m_Family.kind, food);
        gained = preview.levelsGained;
        // One level gained or more fills the preview bar. Otherwise it shows the experience after
        // feeding: 80 of 100 gives 0.8.
        if (current)
            share = gained > 0 ? 1 : ItemLooks::Share(preview.exp, current->t_up_exp);
    }
    RenderAPI::SetText(m_Controls.levelUp, gained > 0 ? Format("+{0}", gained) : "");
    SetShare(m_Controls.expNext, share);
    // The levels gained go into the description too, so it changes with the food chosen. They are
    // 0 outside strengthening.
    if (current)
        RenderAPI::SetText(m_Controls.desc, TowerGrowUpManager::GetPiecesDesc(*current, gained));
    else
        RenderAPI::SetTextLan(m_Controls.progress, m_Texts.levelUnknown);
}

// The button can be pressed once either kind of choice exists. When strengthening, it is also
// hidden for an empty slot or a piece at its last level.
void PiecesEquipWindow::UpdateOKButtonState() {
    if (ZUIButton* ok = m_Controls.ok)
        ok->SetInteractable(!m_ChooseItemIds.empty() || m_EquipChooseItemId != kNone);
    // Strengthening judges the piece in the slot, because the pieces clicked are only food. The
    // other operations judge `m_ShowInfo`.
    const BagManager::Item shown = m_Op == UIPiecesOp::Strengthen ? Equipped() : m_ShowInfo;
    const bool atTop = shown && PieceLevels::IsAtLastLevel(*shown);
    if (m_Op == UIPiecesOp::Strengthen)
        RenderAPI::SetActive(m_Controls.ok, shown && !atTop);
    if (atTop) {
        RenderAPI::SetText(m_Controls.progress, kMax);
        SetShare(m_Controls.exp, 1);
    }
}

void PiecesEquipWindow::UpdateUnEquipButtonState() {
    RenderAPI::SetActive(m_Controls.unequip, m_Op == UIPiecesOp::Change && Equipped() != nullptr);
}

void PiecesEquipWindow::OnConfirm(const BagManager::Item& piece) {
    if (m_Op == UIPiecesOp::Strengthen) {
        OnStrengthen();
        return;
    }
    // In Change mode the button is first bound to the piece already in the slot, so without a
    // choice there is nothing to place.
    if (m_EquipChooseItemId == kNone)
        return;
    const PieceSlots::Placed placed =
        PieceSlots::Put(m_Family, m_Key, m_PiecesSlot, piece->m_ItemId, m_Op == UIPiecesOp::Change);
    // Nothing was placed, so the window stays open with the choice kept and no tip is shown.
    if (placed == PieceSlots::Placed::Nothing)
        return;
    m_ShowInfo = piece;
    m_EquipChooseItemId = kNone;
    tip_wnd::Show(Language::Text(placed == PieceSlots::Placed::Changed     ? m_Texts.changed
                                 : placed == PieceSlots::Placed::IntoEmpty ? m_Texts.changedIntoEmpty
                                                                           : m_Texts.equipped));
    // The slot is announced before the window closes and the family is rebuilt after it. The
    // window object must outlive Close, since `m_Family` is read once more.
    m_Family.announce(m_Key, m_PiecesSlot);
    Close();
    m_Family.rebuild();
}

void PiecesEquipWindow::OnStrengthen() {
    const BagManager::Item strengthened = Equipped();
    if (!strengthened || m_ChooseItemIds.empty())
        return;
    // The ids are copied out first, because OnInitPieces below empties the set.
    const std::vector<int> food = Keys(m_ChooseItemIds);
    PieceLevels::Strengthen(*strengthened, m_Family.kind, food);
    AudioManager::GetInstance().Play2D(m_Texts.strengthenSound);
    tip_wnd::Show(Language::Text(m_Texts.strengthened));
    m_Family.announce(m_Key, m_PiecesSlot);
    TaskManager::CheckTrigger(TaskManager::CONDITION_TYPE::OWER_ITEM_LEVEL_QUALITY);
    // Loads the food list again, clears the choice and shows the piece with its new level and
    // experience. The window stays open for another round.
    OnInitPieces(false);
    m_Family.rebuild();
    // Rewinding lets the effect play from its start on each strengthening, even if it is still
    // active from the last one.
    if (ZUIImage* flash = m_Controls.upEffect) {
        flash->GetObject().SetActive(true);
        if (StartAnimation* animation = flash->GetObject().GetComponent<StartAnimation>())
            animation->Rewind();
    }
}

void PiecesEquipWindow::OnUnequip() {
    if (!PieceSlots::TakeOut(m_Family, m_Key, m_PiecesSlot))
        return;
    tip_wnd::Show(Language::Text(m_Texts.unequipped));
    // A window whose `m_ShowInfo` follows the choice keeps it here. The others forget the piece
    // and hide its level and name until one is clicked.
    if (!ShowInfoFollowsChoice()) {
        m_ShowInfo = nullptr;
        RenderAPI::SetActive(m_Controls.level, false);
        RenderAPI::SetActive(m_Controls.name, false);
    }
    m_Family.announce(m_Key, m_PiecesSlot);
    // The slot is empty now, so the window carries on in Equip mode. This must be set before the
    // title and the list, which both read it.
    m_Op = UIPiecesOp::Equip;
    SetTitle();
    OnInitPieces(true);
    // Brings back the empty panel, which the reload above doesn't do.
    OnShowEquip(nullptr);
    m_Family.rebuild();
}

void PiecesSelopWindow::OnInitComponent() {
    BindControls();
    RenderAPI::AddButtonClick(m_Controls.ok, [this] { OpenAndClose(UIPiecesOp::Strengthen); });
    // The control named `unequip` opens the exchange here, and the piece is taken out only from
    // the window that this leads to.
    RenderAPI::AddButtonClick(m_Controls.unequip, [this] { OpenAndClose(UIPiecesOp::Change); });
}

// The parameters are the key, the slot and the piece itself, so unlike PiecesEquipWindow this
// window doesn't look into the slot.
void PiecesSelopWindow::OnOpen() {
    m_Key = Param<int>(0);
    m_PiecesSlot = Param<int>(1);
    m_ShowInfo = Param<BagManager::Item>(2);
    // Opened without a piece, it shows an empty panel and its buttons do nothing; nothing of an earlier piece stays.
    if (!m_ShowInfo) {
        RenderAPI::SetActive(m_Controls.icon, false);
        RenderAPI::SetActive(m_Controls.kind, false);
        RenderAPI::SetText(m_Controls.name, "");
        RenderAPI::SetText(m_Controls.level, "");
        RenderAPI::SetText(m_Controls.desc, "");
        RenderAPI::SetText(m_Controls.progress, "");
        SetShare(m_Controls.exp, 0);
        return;
    }
    ShowPiece(*this, {m_Controls.icon, m_Controls.kind, m_Controls.name, m_Controls.level}, *m_ShowInfo);
    RenderAPI::SetText(m_Controls.desc, "");
    // A gain of 0 describes the piece at its present level. Without a level row the description
    // stays empty, the bar is full and a text says that the level is unknown.
    if (const t_piecesBeanHF* row = PieceLevels::Row(*m_ShowInfo)) {
        RenderAPI::SetText(m_Controls.desc, TowerGrowUpManager::GetPiecesDesc(*row, 0));
        SetShare(m_Controls.exp, ItemLooks::Share(m_ShowInfo->m_Exp, row->t_up_exp));
        RenderAPI::SetText(m_Controls.progress, Format("{0}/{1}", m_ShowInfo->m_Exp, row->t_up_exp));
    } else {
        SetShare(m_Controls.exp, 1);
        RenderAPI::SetTextLan(m_Controls.progress, LevelUnknownText());
    }
}

void PiecesSelopWindow::OnClose() {
    m_ShowInfo = nullptr;
}

// The next window is opened before this one closes, because OnClose drops the piece.
void PiecesSelopWindow::OpenAndClose(UIPiecesOp op) {
    if (!m_ShowInfo)
        return;
    OpenEquip(op);
    Close();
}

} // namespace spire
