// The price of each star.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct TowerUpColumns {
    static constexpr std::string_view kStem = "t_towerUpBean";

    int t_id;          // tower id * 100 + the star before the step
    int t_level;       // unused
    int t_item_id;     // unused
    int t_tower_use;   // cards
    int t_tower_money; // supplies
};

using t_towerUpBean = Bean<TowerUpColumns>;
using t_towerUpBeanHF = BeanHF<TowerUpColumns>;

} // namespace spire
