// What depends on the build level.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct TowerCostColumns {
    static constexpr std::string_view kStem = "t_towercostBean";

    int t_id;        // build level
    int t_base_cost; // gold for a new tower
    int t_offline;   // gold a second while away in ten-thousandths
};

using t_towercostBean = Bean<TowerCostColumns>;
using t_towercostBeanHF = BeanHF<TowerCostColumns>;

} // namespace spire
