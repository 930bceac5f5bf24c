/*
 * Supplies what is particular to chips in the shared equipment and detail windows. The chip list
 * is narrowed by four toggles: turning one on rebuilds the list, and ListPieces then asks the
 * toggles afresh, so no chosen filter is stored that could drift from what is shown. Strengthening
 * draws on the same filtered list.
 */
#include "screens/growth/pieces/tower_pieces_wnd.h"

#include "config/TextId.h"
#include "growth/pieces/PieceLists.h"
#include "screens/growth/cells/ItemLooks.h"
#include "screens/growth/pieces/PieceSounds.h"
#include "ui/facade/RenderAPI.h"
#include "ui/windows/UIManager.h"

namespace spire {
namespace {

using Equip = v_tower_pieces_equip_wnd;

const RegisterWindow<tower_pieces_equip_wnd, Equip, Equip::v_ItemPrefab, Equip::v_ItemPrefab::v_Item> s_Equip;
const RegisterWindow<tower_pieces_selop_wnd, v_tower_pieces_selop_wnd> s_Detail;

const PiecesWindowTexts kTexts{
    .atlas = ItemLooks::kChipAtlas,
    .refused = TextId::kChipRefused,
    .countLimit = TextId::kChipLimitReached,
    .notInSuit = TextId::kChipUnsuited,
    // A chip window says the same whether the slot was filled or not.
    .changed = TextId::kChipChanged,
    .changedIntoEmpty = TextId::kChipChanged,
    .equipped = TextId::kChipEquipped,
    .unequipped = TextId::kChipUnequipped,
    .strengthened = TextId::kChipStrengthened,
    .levelUnknown = TextId::kChipLevelUnknown,
    .strengthenSound = PieceSounds::kChipStrengthened,
};

} // namespace

tower_pieces_equip_wnd::tower_pieces_equip_wnd() : PiecesEquipWindowOf(PieceSlots::kChips, kTexts) {}

// The single chip lock is handed over as lockOdd, with lockEven left null.
PiecesCellControls tower_pieces_equip_wnd::BindCell(Target cell) const {
    const auto view = BindView<Equip::v_ItemPrefab::v_Item>(cell);
    return {.choose = view.m_btnChoose,
            .level = view.m_TextName,
            .mark = view.m_imgChoose,
            .kind = view.m_imgType,
            .fresh = view.m_imgNew,
            .icon = view.m_ItemIcon,
            .lockOdd = view.m_imgLock,
            .lockEven = nullptr};
}

// The position in this array is the filter kind that FilterKind returns and ListPieces casts, so
// the order matters. An entry may be null when the view lacks the control.
std::array<ZUIToggle*, 4> tower_pieces_equip_wnd::Toggles() const {
    return {m_View.m_ToggleAll.Get(), m_View.m_Toggle1.Get(), m_View.m_Toggle2.Get(), m_View.m_Toggle3.Get()};
}

// If the toggles at 0 and 2 are both on, the loop sets 0, then 2, and returns 2. With none on it
// returns 0, which lists all chips.
int tower_pieces_equip_wnd::FilterKind() const {
    int kind = 0;
    const std::array toggles = Toggles();
    for (int index = 0; index < std::ssize(toggles); ++index)
        if (toggles[static_cast<size_t>(index)] && toggles[static_cast<size_t>(index)]->IsOn())
            kind = index;
    return kind;
}

void tower_pieces_equip_wnd::AfterInitPieces() {
    const std::array toggles = Toggles();
    for (int index = 0; index < std::ssize(toggles); ++index)
        RenderAPI::AddToggleChanged(
            toggles[static_cast<size_t>(index)],
            [this](int, bool on) {
                // Turning off is ignored, so a switch that puts one toggle out and another on
                // rebuilds the list once.
                if (on)
                    OnInitPieces(true);
            },
            index);
    // With no chip shown yet this passes null, so the description is brought up to date in that
    // case too.
    OnUpdateDesc(m_ShowInfo.get());
}

BagManager::Items tower_pieces_equip_wnd::ListPieces() const {
    // The cast holds only while the values of PiecesItemChildType match the toggle positions.
    return PieceLists::Chips(static_cast<PiecesItemChildType>(FilterKind()));
}

// The toggles limit the food as well, while the tech window offers its whole stock.
BagManager::Items tower_pieces_equip_wnd::ListFood() const {
    return ListPieces();
}

// The piece plays no part: all chips in one window are checked against the same tower type.
int tower_pieces_equip_wnd::ChooseKey(const Save_ItemInfo&) const {
    return m_Key;
}

// Sends three parameters, without the chip that this window shows; the tech counterpart sends its
// piece as a fourth.
void tower_pieces_selop_wnd::OpenEquip(UIPiecesOp op) {
    UIManager::OpenWindowEX<tower_pieces_equip_wnd>(GetParentWindow(), {op, m_Key, m_PiecesSlot});
}

int tower_pieces_selop_wnd::LevelUnknownText() const {
    return TextId::kFullyGrown;
}

} // namespace spire
