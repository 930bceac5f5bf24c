// What towers fire.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct BulletColumns {
    static constexpr std::string_view kStem = "t_bullet";

    int t_id;                    // bullet id
    std::string t_effect_abname; // bundle of the bullet
    std::string t_hit_eff;       // bundle of the hit effect; may be empty
    int t_move_speed;            // thousandths of a unit a second
    int t_aoe;                   // 1 hurts everything near the hit
    int t_aoe_range;             // radius in thousandths
    int t_max_time;              // milliseconds until a miss is dropped
};

using t_bullet = Bean<BulletColumns>;
using t_bulletHF = BeanHF<BulletColumns>;

} // namespace spire
