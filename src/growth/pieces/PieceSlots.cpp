/*
 * Moves pieces between the bag and the save's slot maps, and decides which cells of the tech board
 * are open. Put and TakeOut serve chips and tech alike through a PieceFamily, which supplies the
 * bag kind, the slot maps and the test for a place. Neither of them raises events or rebuilds
 * effects; announce and rebuild are left to the caller. The board's stages are parsed from a
 * setting at first use and then kept.
 */
#include "growth/pieces/PieceSlots.h"

#include "battle/stats/KeJiBuffManager.h"
#include "battle/stats/PiecesBuffManager.h"
#include "config/GlobalSetting.h"
#include "config/rows/t_itemBean.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "framework/events/EventHF.h"
#include "framework/save/SaveManager.h"

#include <climits>
#include <optional>

namespace spire {
namespace {

const t_itemBeanHF* ItemOf(const Save_ItemInfo& piece) {
    return t_itemBeanHF::GetConfig(piece.m_CfgId);
}

// A record in a slot map may be null in a hand-edited save; such a slot counts as empty.
template <class Visit>
void ForEachEquipped(const SaveMap<Save_ItemInfo>& slots, Visit visit) {
    for (const auto& [slot, piece] : slots)
        if (piece)
            visit(*piece);
}

// Looks without creating: an unknown key gives null and leaves the save as it was.
const SaveMap<Save_ItemInfo>* SlotsOf(const Save_Pieces& pieces, int key) {
    const auto found = pieces.m_Pieces.find(key);
    return found == pieces.m_Pieces.end() ? nullptr : &found->second;
}

CanChooseReason CanChooseTech(int subType, const Save_ItemInfo& piece) {
    const t_itemBeanHF* item = ItemOf(piece);
    const SaveMap<Save_ItemInfo>* slots = SlotsOf(SaveManager::Current().m_Save_KeJiPieces, subType);
    if (!item || !slots)
        return item ? CanChooseReason::CanChoose : CanChooseReason::NotInSuit;
    int same = 0;
    // Copies are counted by id: with a limit of 2 and two already equipped, 2 - 2 is 0 and a third
    // is refused.
    ForEachEquipped(*slots, [&](const Save_ItemInfo& equipped) { same += equipped.m_CfgId == piece.m_CfgId; });
    return item->t_pieces_limit_count - same <= 0 ? CanChooseReason::CountLimit : CanChooseReason::CanChoose;
}

CanChooseReason CanChooseChip(int towerType, const Save_ItemInfo& chip) {
    const t_itemBeanHF* item = ItemOf(chip);
    if (!item || item->t_pieces_suit_tower.find(std::to_string(towerType)) == std::string::npos)
        return CanChooseReason::NotInSuit;
    if (!SlotsOf(SaveManager::Current().m_PiecesData, towerType))
        return CanChooseReason::CanChoose;
    // Unlike tech, the limit covers the chips of the same child type on this tower type, not only
    // copies of this one.
    const int same = PieceSlots::CountOfKind(towerType, item->t_child_type);
    return item->t_pieces_limit_count - same <= 0 ? CanChooseReason::CountLimit : CanChooseReason::CanChoose;
}

// Both events carry the tower type plus one, while the slot maps use the type itself.
void AnnounceChips(int towerType, int slot) {
    EventHF& hub = EventHF::GetInstance();
    hub.OnTowerInfoChange(towerType + 1, 0);
    hub.OnPiecesChange(towerType + 1, slot);
}

void AnnounceTech(int subType, int slot) {
    EventHF::GetInstance().OnKeJiPiecesChange(subType, slot);
}

// A new bag record of the same piece, which keeps what the piece had grown to.
BagManager::Item GiveBack(ItemType kind, const Save_ItemInfo& piece) {
    // The growth is written onto the record that AddItem returns; a null result tells the callers
    // to leave the slot alone.
    BagManager::Item back = BagManager::AddItem(kind, piece.m_CfgId, 1);
    if (back) {
        back->m_Level = piece.m_Level;
        back->m_Exp = piece.m_Exp;
    } else {
        Log::Error("t_itemBean.csv: no row for item {0}; the piece stays where it is", piece.m_CfgId);
    }
    return back;
}

} // namespace

namespace PieceSlots {

// The maps are reached through a function, so each use asks for the current save instead of
// holding on to one from start-up.
const PieceFamily kChips{ItemType::x芯片, []() -> Save_Pieces& { return SaveManager::Current().m_PiecesData; },
                         CanChooseChip, AnnounceChips, PiecesBuffManager::UpdatePiecesBuff};
const PieceFamily kTech{ItemType::k科技, []() -> Save_Pieces& { return SaveManager::Current().m_Save_KeJiPieces; },
                        CanChooseTech, AnnounceTech, KeJiBuffManager::UpdateKeJiBuff};

BagManager::Item InSlot(const PieceFamily& family, int key, int slot) {
    const SaveMap<Save_ItemInfo>* slots = SlotsOf(family.slots(), key);
    if (!slots)
        return nullptr;
    const auto found = slots->find(slot);
    return found == slots->end() ? nullptr : found->second;
}

Placed Put(const PieceFamily& family, int key, int slot, int itemId, bool change) {
    const BagManager::Item piece = BagManager::GetItemById(family.kind, itemId);
    if (!piece || family.canChoose(key, *piece) != CanChooseReason::CanChoose)
        return Placed::Nothing;
    SaveMap<Save_ItemInfo>& slots = family.slots().m_Pieces[key];
    Placed placed = change ? Placed::IntoEmpty : Placed::Equipped;
    // Whatever the mode said, a piece already in the slot is never lost.
    if (const auto old = slots.find(slot); old != slots.end() && old->second) {
        // The old piece must be back in the bag before its slot is overwritten; if that fails,
        // both pieces stay where they are.
        if (!GiveBack(family.kind, *old->second))
            return Placed::Nothing;
        placed = Placed::Changed;
    }
    slots[slot] = piece;
    BagManager::SubItem(family.kind, piece->m_ItemId, 1);
    return placed;
}

BagManager::Item TakeOut(const PieceFamily& family, int key, int slot) {
    auto& all = family.slots().m_Pieces;
    // Tested first because `at` throws on a missing key, and indexing would add an empty map to
    // the save.
    if (!all.contains(key))
        return nullptr;
    SaveMap<Save_ItemInfo>& slots = all.at(key);
    const auto found = slots.find(slot);
    if (found == slots.end() || !found->second)
        return nullptr;
    BagManager::Item back = GiveBack(family.kind, *found->second);
    // Erased only once the bag has the new record, so a failure leaves the piece equipped.
    if (back)
        slots.erase(slot);
    return back;
}

int CountOfKind(int towerType, int childType) {
    const SaveMap<Save_ItemInfo>* slots = SlotsOf(SaveManager::Current().m_PiecesData, towerType);
    int count = 0;
    if (slots)
        ForEachEquipped(*slots, [&](const Save_ItemInfo& chip) {
            const t_itemBeanHF* item = ItemOf(chip);
            // Adds 1 or 0; a chip without a row counts for no kind.
            count += item && item->t_child_type == childType;
        });
    return count;
}

} // namespace PieceSlots

namespace TechBoard {
namespace {

// Read at the first use in a run.
std::optional<std::vector<int>> s_UnLockLevels;
// Drops the cached stages, so that the next use reads the setting again.
const ResetAfterRun s_Reset([] { s_UnLockLevels.reset(); });

std::vector<int> ReadUnlockLevels() {
    const std::string& text = Global::kTechCellStages.Text();
    std::vector<int> levels;
    for (const std::string_view part : Split(text, '+')) {
        const std::optional<int> level = ParseNumber<int>(part);
        if (!level)
            Log::Error("t_globalBean.csv: row {0}: \"{1}\" is not a stage; that cell stays shut",
                       Global::kTechCellStages.Id(), part);
        // A bad part still takes its place, or the cells after it would shift: "3+x+10" gives 3,
        // INT_MAX and 10.
        levels.push_back(level.value_or(INT_MAX));
    }
    if (levels.size() < kCellCount)
        Log::Error("t_globalBean.csv: row {0} names {1} stages for {2} cells; the others stay shut",
                   Global::kTechCellStages.Id(), levels.size(), kCellCount);
    return levels;
}

} // namespace

// The reference points into the cached list and must not be kept beyond its reset.
const std::vector<int>& GetUnlockLevels() {
    if (!s_UnLockLevels)
        s_UnLockLevels = ReadUnlockLevels();
    return *s_UnLockLevels;
}

bool IsLocked(int cell) {
    const std::vector<int>& levels = GetUnlockLevels();
    // A stage equal to the highest reached still locks: a cell with stage 5 opens at m_MaxStage 6.
    return cell < 0 || std::cmp_greater_equal(cell, levels.size()) ||
           levels[static_cast<size_t>(cell)] >= SaveManager::Current().m_BattleData.m_MaxStage;
}

// A cell number can occur in any sub-type's map, so they are searched in turn and the first piece
// found is returned.
BagManager::Item OnCell(int cell) {
    for (const auto& [subType, slots] : SaveManager::Current().m_Save_KeJiPieces.m_Pieces)
        if (const auto found = slots.find(cell); found != slots.end() && found->second)
            return found->second;
    return nullptr;
}

} // namespace TechBoard
} // namespace spire
