// The pieces in the bag, in the order in which they are offered. One without a row is left out.
#pragma once

#include "player/BagManager.h"

namespace spire::PieceLists {

// In the bag's order.
BagManager::Items Chips(PiecesItemChildType filter);
// The best first.
BagManager::Items TechOfSubType(int subType);
// Grouped by sub-type, and the best of each group first.
BagManager::Items AllTech();

} // namespace spire::PieceLists
