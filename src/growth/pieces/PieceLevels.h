// The levels of chips and tech pieces, which rise as other pieces are fed to them.
#pragma once

#include "config/Items.h"
#include "config/rows/t_piecesBean.h"
#include "framework/save/save_all.h"

#include <span>

namespace spire::PieceLevels {

// The row of the piece's level, or of one further up. Null when there is none.
const t_piecesBeanHF* Row(const Save_ItemInfo& piece, int levelsUp = 0);
bool IsAtLastLevel(const Save_ItemInfo& piece);

struct Preview {
    int levelsGained = 0;
    // What is left over on the level reached.
    int exp = 0;
};

// `food` holds the instance ids of pieces in the bag; any that is gone is passed over.
Preview PreviewStrengthen(const Save_ItemInfo& piece, ItemType kind, std::span<const int> food);
// Consumes the food in order, until the last level's experience has been paid too. The rest stays in the bag.
void Strengthen(Save_ItemInfo& piece, ItemType kind, std::span<const int> food);

} // namespace spire::PieceLevels
