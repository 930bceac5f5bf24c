// The monsters.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct MonsterColumns {
    static constexpr std::string_view kStem = "t_monsterBean";

    int t_id;                  // monster id
    int t_order;               // place in the collection
    int t_name;                // text id
    std::string t_res;         // bundle of the model
    std::string t_res_icon;    // bundle of the small picture
    std::string t_res_drawing; // bundle of the large picture
    std::string t_vlog_text;   // a line shown as it is
    int t_blood_text;          // text id about its health
    std::string t_speed_text;  // unused
    int t_shape_text;          // text id about its size
    int t_describe_text;       // text id
    int t_scale;               // thousandths
    int t_monster_type;        // 1 normal; 2 boss
    int t_move_type;           // 1 ground; 2 flying
    int t_move_speed;          // ten-thousandths of a unit a second
    std::string t_dead_eff;    // bundle of the death effect; may be empty
};

using t_monsterBean = Bean<MonsterColumns>;
using t_monsterBeanHF = BeanHF<MonsterColumns>;

} // namespace spire
