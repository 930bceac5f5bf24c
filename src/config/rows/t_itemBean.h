// Everything that can be owned, currencies included.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct ItemColumns {
    static constexpr std::string_view kStem = "t_itemBean";

    int t_id;           // item id
    int t_name;         // text id
    std::string t_icon; // bundle of the icon
    int t_desc;         // text id
    int t_type;      // -1 gold; -2 diamonds; -3 supplies; -4 medals; 1 chip; 2 tech; 3 card; 4 box; 5 and 6 materials
    int t_quality;   // 1 green; 2 blue; 3 purple; 4 orange
    int t_stack;     // above 1 shares a bag entry; otherwise each unit has its own
    int t_eff_id;    // boxes: box id
    int t_max_level; // unused
    std::string t_show_in_shop;      // boxes: records of item + count to show
    int t_child_type;                // chips: 1 attack; 2 skill; 3 attribute. Tech: sub-type 1 to 6
    int t_pieces_limit_count;        // how many may be equipped together
    std::string t_pieces_suit_tower; // chips: the digits of the tower types that it fits
};

using t_itemBean = Bean<ItemColumns>;
using t_itemBeanHF = BeanHF<ItemColumns>;

} // namespace spire
