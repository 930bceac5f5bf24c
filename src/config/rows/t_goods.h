// The groups that random goods are drawn from. A goods id stands in one group at most.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct GoodsColumns {
    static constexpr std::string_view kStem = "t_goods";

    int t_id;             // group id
    std::string t_group;  // goods ids joined by +
    int t_refresh_number; // how many are drawn
};

using t_goods = Bean<GoodsColumns>;
using t_goodsHF = BeanHF<GoodsColumns>;

} // namespace spire
