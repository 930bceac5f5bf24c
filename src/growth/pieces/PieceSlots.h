// The slots that pieces are equipped into: the four chip slots of each tower type and the fifteen cells of the tech
// board. An equipped piece is the bag's own record, moved into the save's slot map with a count of 0.
#pragma once

#include "config/Items.h"
#include "player/BagManager.h"

#include <array>
#include <vector>

namespace spire {

// Why a piece may not go into a slot.
enum class CanChooseReason { CanChoose, NotInSuit, CountLimit };

// Chips or tech pieces: which bag kind and which slot maps, and how a change is made known.
struct PieceFamily {
    ItemType kind;
    // Chips are keyed by tower type, tech pieces by sub-type; then by slot.
    Save_Pieces& (*slots)();
    // Whether `piece` may go into a slot of `key`, with the slots as they are.
    CanChooseReason (*canChoose)(int key, const Save_ItemInfo& piece);
    // Raises the events that the windows and the badges listen to.
    void (*announce)(int key, int slot);
    // Rebuilds the battle's effects from the slot maps.
    void (*rebuild)();
};

namespace PieceSlots {

extern const PieceFamily kChips;
extern const PieceFamily kTech;

// Null when the slot is empty.
BagManager::Item InSlot(const PieceFamily& family, int key, int slot);

enum class Placed { Nothing, Equipped, Changed, IntoEmpty };

// Moves the bag piece `itemId` into the slot. A piece already there goes back to the bag as a new record with its
// level and experience. `change` only tells an empty slot's `IntoEmpty` from `Equipped`. Nothing happens, and `Nothing`
// is returned, when the piece is no longer in the bag (a second tap of the same confirm) or may not go there.
Placed Put(const PieceFamily& family, int key, int slot, int itemId, bool change);
// Gives the slot's piece back to the bag as a new record with its level and experience. Null when it was empty.
BagManager::Item TakeOut(const PieceFamily& family, int key, int slot);

// Counts the chips of `towerType` whose kind (`t_child_type`) is `childType`.
int CountOfKind(int towerType, int childType);

} // namespace PieceSlots

namespace TechBoard {

inline constexpr int kCellCount = 15;
// The sub-type of the pieces that each cell takes; a cell's index is its slot.
inline constexpr std::array<int, kCellCount> kCellTypes{1, 1, 1, 2, 3, 3, 3, 3, 4, 5, 5, 6, 5, 5, 6};

// The stage to pass for each cell, read once in a run. A cell that the setting leaves out, or gives no number, never
// opens.
const std::vector<int>& GetUnlockLevels();
// A cell opens once the highest stage reached is beyond its stage.
bool IsLocked(int cell);
// The piece on a cell, whichever sub-type's map holds it.
BagManager::Item OnCell(int cell);

} // namespace TechBoard
} // namespace spire
