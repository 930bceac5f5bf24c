// The normal stages, numbered without gaps.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct MapColumns {
    static constexpr std::string_view kStem = "t_mapBean";

    int t_id;                   // stage number
    int t_cost;                 // unused
    int t_name;                 // text id
    int t_abname;               // id of the global row that names the scene bundle
    std::string t_spaw_monster; // records of start ms + monster + count + interval ms + path + health + gold
    int t_boss;                 // 1 for a boss stage
    std::string t_boss_award;   // bundle of the boss box
    std::string t_award;        // reward list of the boss box
    std::string t_award_tech;   // reward list when the tech drop bonus wins
    std::string t_active_area;  // build positions that open with this stage
    int t_active_func;          // feature that opens with this stage
    int t_type;                 // unused
};

using t_mapBean = Bean<MapColumns>;
using t_mapBeanHF = BeanHF<MapColumns>;

} // namespace spire
