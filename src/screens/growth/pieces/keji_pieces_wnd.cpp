/*
 * Supplies what is particular to tech pieces in the shared equipment and detail windows: the
 * texts, the cell controls, the lists and the key a piece is checked against. The detail window
 * hands the equipment window four parameters, the tech board only three, and OnOpenExtra tells the
 * two apart by that count. Binding and the equipping itself are left to the base classes, which
 * call the overrides here.
 */
#include "screens/growth/pieces/keji_pieces_wnd.h"

#include "config/TextId.h"
#include "config/rows/t_itemBean.h"
#include "growth/pieces/PieceLists.h"
#include "screens/growth/cells/ItemLooks.h"
#include "screens/growth/pieces/PieceSounds.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

using Equip = v_keji_pieces_equip_wnd;

const RegisterWindow<keji_pieces_equip_wnd, Equip, Equip::v_ItemPrefab, Equip::v_ItemPrefab::v_Item> s_Equip;
const RegisterWindow<keji_pieces_selop_wnd, v_keji_pieces_selop_wnd> s_Detail;

// The base window has a reference member for these texts, so they need static storage and must
// outlive every window built with them.
const PiecesWindowTexts kTexts{
    .atlas = ItemLooks::kTechAtlas,
    .refused = TextId::kTechRefused,
    .countLimit = TextId::kTechLimitReached,
    .notInSuit = 0,
    .changed = TextId::kTechChanged,
    .changedIntoEmpty = TextId::kTechChangedIntoEmpty,
    .equipped = TextId::kTechEquipped,
    .unequipped = TextId::kTechUnequipped,
    .strengthened = TextId::kTechStrengthened,
    .levelUnknown = TextId::kTechLevelUnknown,
    .strengthenSound = PieceSounds::kTechStrengthened,
};

} // namespace

keji_pieces_equip_wnd::keji_pieces_equip_wnd() : PiecesEquipWindowOf(PieceSlots::kTech, kTexts) {}

// Tech cells have no kind or new mark, so those handles stay null. Here m_imgLock1 is the odd lock
// and m_imgLock2 the even one; the board in keji_wnd numbers its own locks from 0.
PiecesCellControls keji_pieces_equip_wnd::BindCell(Target cell) const {
    const auto view = BindView<Equip::v_ItemPrefab::v_Item>(cell);
    return {.choose = view.m_btnChoose,
            .level = view.m_TextName,
            .mark = view.m_imgChoose,
            .kind = nullptr,
            .fresh = nullptr,
            .icon = view.m_ItemIcon,
            .lockOdd = view.m_imgLock1,
            .lockEven = view.m_imgLock2};
}

void keji_pieces_equip_wnd::OnOpenExtra() {
    // The parameters are mode, sub-type, slot and piece, at indices 0 to 3. An empty cell sends
    // three, so the piece becomes null, which also drops one left from an earlier opening.
    m_ShowInfo = GetUserData().size() > 3 ? Param<BagManager::Item>(3) : nullptr;
    RenderAPI::SetText(m_View.m_txtLevelUp, "");
    RenderAPI::SetActive(m_View.m_txtLevel, m_Op != UIPiecesOp::Equip);
    RenderAPI::SetActive(m_View.m_txtName, m_Op != UIPiecesOp::Equip);
}

BagManager::Items keji_pieces_equip_wnd::ListPieces() const {
    return PieceLists::TechOfSubType(m_Key);
}

// Unlike ListPieces this ignores m_Key: a piece can be fed with tech of other sub-types.
BagManager::Items keji_pieces_equip_wnd::ListFood() const {
    return PieceLists::AllTech();
}

// The food list mixes sub-types, so each piece answers with its own. A piece whose item has no row
// falls back to the window's key.
int keji_pieces_equip_wnd::ChooseKey(const Save_ItemInfo& piece) const {
    const t_itemBeanHF* item = t_itemBeanHF::GetConfig(piece.m_CfgId);
    return item ? item->t_child_type : m_Key;
}

void keji_pieces_selop_wnd::OpenEquip(UIPiecesOp op) {
    UIManager::OpenWindowEX<keji_pieces_equip_wnd>(GetParentWindow(), {op, m_Key, m_PiecesSlot, m_ShowInfo});
}

int keji_pieces_selop_wnd::LevelUnknownText() const {
    return TextId::kTechDetailLevelUnknown;
}

} // namespace spire
