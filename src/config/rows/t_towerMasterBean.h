// The master bonuses, which each tower type earns by itself.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct TowerMasterColumns {
    static constexpr std::string_view kStem = "t_towerMasterBean";

    int t_id;          // line id
    int t_desc;        // text id: {0} towers; {1} star; {2} bonus
    int t_tower_count; // towers of the type needed
    int t_star;        // the star they need
    int t_attr_type;   // 0 attack; 1 speed; 2 range
    int t_attr_value;  // ten-thousandths
};

using t_towerMasterBean = Bean<TowerMasterColumns>;
using t_towerMasterBeanHF = BeanHF<TowerMasterColumns>;

} // namespace spire
