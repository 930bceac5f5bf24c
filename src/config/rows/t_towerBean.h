// The towers. Rates and bonuses are ten-thousandths. An id ends in its place, from 1, among those of its type.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct TowerColumns {
    static constexpr std::string_view kStem = "t_towerBean";

    int t_id;             // tower id; also the item id of its card
    int t_name;           // text id
    int t_des;            // text id
    int t_type;           // 0 gunner; 1 burner; 2 freezer; 3 launcher; 4 special
    int t_quality;        // 1 to 4
    std::string t_icon;   // bundle of the icon
    std::string t_res;    // bundle of the model
    int t_scale;          // thousandths
    int t_bullet;         // bullet id
    int t_base_atk;       // damage of a hit at star 1 and level 1
    int t_shoot_range;    // thousandths
    int t_atk_speed;      // attacks in ten seconds
    int t_bj_gailv;       // chance of a critical hit
    int t_bj_atk;         // extra damage of a critical hit
    int t_add_atk;        // compound growth for each level
    int t_add_atk_star;   // compound growth for each star
    int t_full_star;      // highest star
    int t_full_level;     // unused
    std::string t_buff;   // records of type + value + milliseconds + optional interval
    int t_drop_stage;     // text id of where to find it
    std::string t_unlock; // the tower before it + the star it needs; may be empty
    int t_unlock_attr5;   // attack bonus from star 5
    int t_unlock_attr10;  // speed bonus from star 10
    int t_unlock_attr15;  // range bonus from star 15
    int t_unlock_attr20;  // critical damage bonus from star 20
    int t_unlock_attr30;  // attack bonus from star 30
    int t_unlock_equip1;  // unused
    int t_unlock_equip2;  // unused
    int t_unlock_equip3;  // unused
    int t_unlock_equip4;  // unused
    int t_bullet_type;    // 0 homing; 1 arc; 2 falls from above; 3 hits at the muzzle
    int t_sound;          // sound id of an attack
    int t_power;          // power at star 1
};

using t_towerBean = Bean<TowerColumns>;
using t_towerBeanHF = BeanHF<TowerColumns>;

} // namespace spire
