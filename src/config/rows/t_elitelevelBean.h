// The elite stages, five to a map.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct EliteLevelColumns {
    static constexpr std::string_view kStem = "t_elitelevelBean";

    int t_id;                   // elite stage number
    int t_cost;                 // unused
    int t_name;                 // text id; the first of five names the map
    std::string t_thumbnail;    // unused
    int t_abname;               // id of the global row that names the scene bundle
    std::string t_spaw_monster; // records of start ms + monster + count + interval ms + path + health + gold
    int t_boss;                 // 1 for a boss stage
    std::string t_boss_award;   // bundle of the box
    std::string t_award;        // reward list
    std::string t_award_tech_1; // reward list of the box when the tech drop bonus wins
    std::string t_use_towers;   // records of tower + level + star + build position
    std::string t_elite_award;  // unused
    std::string t_award_tech_2; // reward list of the pending award when the tech drop bonus wins
    int t_money;                // the purse at the start
    int t_normal_stage;         // normal stage to pass first
};

using t_elitelevelBean = Bean<EliteLevelColumns>;
using t_elitelevelBeanHF = BeanHF<EliteLevelColumns>;

} // namespace spire
