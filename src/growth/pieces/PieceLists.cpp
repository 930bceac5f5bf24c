/*
 * Picks the pieces of one kind out of the bag and, for tech, sorts them by group, quality and
 * level. Select drops a piece without a row, which BestFirst relies on when it requires that row.
 */
#include "growth/pieces/PieceLists.h"

#include "config/rows/t_itemBean.h"

namespace spire::PieceLists {
namespace {

constexpr int kAnyChildType = 0;

// A child type of 0 switches the filter off.
BagManager::Items Select(ItemType kind, int childType) {
    BagManager::Items pieces;
    for (const BagManager::Item& piece : BagManager::GetItems(kind)) {
        const t_itemBeanHF* item = t_itemBeanHF::GetConfig(piece->m_CfgId);
        if (item && (childType == kAnyChildType || item->t_child_type == childType))
            pieces.push_back(piece);
    }
    return pieces;
}

// Sub-types 1 and 2 come first, then 5 and 6, then 3 and 4.
int GroupRank(int subType) {
    // 1 and 2 give 0, 3 and 4 give 1, 5 and 6 give 2.
    const int group = (subType - 1) / 2;
    return group == 0 ? 2 : group == 2 ? 1 : 0;
}

BagManager::Items BestFirst(BagManager::Items pieces) {
    std::ranges::sort(pieces, std::greater(), [](const BagManager::Item& piece) {
        const t_itemBeanHF& item = t_itemBeanHF::Require(piece->m_CfgId);
        // The sort is descending, so the negated id puts the smaller instance id first among
        // equals.
        return std::tuple(GroupRank(item.t_child_type), item.t_quality, piece->m_Level, -int64_t{piece->m_ItemId});
    });
    return pieces;
}

} // namespace

BagManager::Items Chips(PiecesItemChildType filter) {
    return Select(ItemType::x芯片, static_cast<int>(filter));
}

BagManager::Items TechOfSubType(int subType) {
    return BestFirst(Select(ItemType::k科技, subType));
}

BagManager::Items AllTech() {
    return TechOfSubType(kAnyChildType);
}

} // namespace spire::PieceLists
