// The goods of the shop.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct ShopColumns {
    static constexpr std::string_view kStem = "t_shop";

    int t_id;             // goods id
    int t_type;           // section: 1 boxes; 2 tech; 3 supplies; 4 diamonds
    int t_order;          // place in the section
    std::string t_goods;  // item + count + weight + price + item of the price
    int t_refresh;        // 0 fixed; 1 drawn
    int t_refresh_number; // unused
    int t_free_time;      // seconds until it is free again; -1 for never
    int t_limit_day;      // purchases a day; -1 for any number
    int t_card_number;    // cards shown on a small box
};

using t_shop = Bean<ShopColumns>;
using t_shopHF = BeanHF<ShopColumns>;

} // namespace spire
