// The world skills. A new save has them all, and the first is active.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct SkillColumns {
    static constexpr std::string_view kStem = "t_skillBean";

    int t_id;                    // skill id
    std::string t_effect_abname; // bundle of the effect
    std::string t_skill_icon;    // bundle of the icon
    int t_skill_name;            // text id
    int t_desc;                  // text id
    int t_atk_type;              // unused
    int t_hurt_hp;               // damage of a pulse in ten-thousandths of a boss's health
    int t_hurt_interval;         // milliseconds between pulses
    int t_kill_small;            // unused
    std::string t_buff;          // type + value + milliseconds + optional interval; may be empty
    int t_keep_time;             // milliseconds
    int t_use_count;             // uses for each level
    int t_add_hurt;              // damage for each level in ten-thousandths
    int t_max_level;             // highest level
    std::string t_charge;        // milliseconds of battle to charge; 64 bits
};

using t_skillBean = Bean<SkillColumns>;
using t_skillBeanHF = BeanHF<SkillColumns>;

} // namespace spire
