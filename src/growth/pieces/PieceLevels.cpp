/*
 * Turns fed pieces into experience and experience into levels, with a preview that leaves the
 * piece and the bag untouched. Both climb one row at a time and carry over what a level does not
 * use.
 */
#include "growth/pieces/PieceLevels.h"

#include "engine/core/Saturate.h"
#include "player/BagManager.h"

namespace spire::PieceLevels {
namespace {

// Clamped, so that a large sum cannot wrap to a negative value.
void AddExp(int& exp, const t_piecesBeanHF& food) {
    exp = SaturateToInt(int64_t{exp} + food.t_con_exp);
}

} // namespace

// Piece 5001 at level 3 is row 500103.
const t_piecesBeanHF* Row(const Save_ItemInfo& piece, int levelsUp) {
    return t_piecesBeanHF::GetConfig(SaturateToInt(int64_t{piece.m_CfgId} * 100 + piece.m_Level + levelsUp));
}

bool IsAtLastLevel(const Save_ItemInfo& piece) {
    return !Row(piece, 1);
}

Preview PreviewStrengthen(const Save_ItemInfo& piece, ItemType kind, std::span<const int> food) {
    Preview preview{.exp = piece.m_Exp};
    const t_piecesBeanHF* reached = Row(piece);
    for (const int itemId : food) {
        const BagManager::Item eaten = BagManager::GetItemById(kind, itemId);
        if (!reached || !eaten || !Row(*eaten))
            continue;
        AddExp(preview.exp, *Row(*eaten));
        // With 80 held, 150 fed and 100 needed, one level is gained and 130 is carried over.
        while (preview.exp >= reached->t_up_exp && Row(piece, preview.levelsGained + 1)) {
            preview.exp -= reached->t_up_exp;
            reached = Row(piece, ++preview.levelsGained);
        }
    }
    return preview;
}

void Strengthen(Save_ItemInfo& piece, ItemType kind, std::span<const int> food) {
    const t_piecesBeanHF* level = Row(piece);
    for (const int itemId : food) {
        const BagManager::Item eaten = BagManager::GetItemById(kind, itemId);
        if (!level || !eaten)
            continue;
        if (const t_piecesBeanHF* worth = Row(*eaten)) {
            AddExp(piece.m_Exp, *worth);
            while (level && piece.m_Exp >= level->t_up_exp) {
                piece.m_Exp -= level->t_up_exp;
                // On the last level the cost is still taken but m_Level stays; `level` is then
                // null, and the food that follows is left alone.
                if ((level = Row(piece, 1)))
                    ++piece.m_Level;
            }
        }
        BagManager::SubItem(kind, itemId, 1);
    }
}

} // namespace spire::PieceLevels
