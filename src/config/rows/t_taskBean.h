// Daily tasks and achievements.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct TaskColumns {
    static constexpr std::string_view kStem = "t_taskBean";

    int t_id;               // task id
    int t_type;             // 1 daily; 2 achievement
    int t_weight;           // in the daily draw
    int t_front;            // 0 begins a chain of achievements
    int t_next;             // the achievement that follows; 0 for none
    int t_condition_type;   // what is counted
    int t_desc;             // text id
    std::string t_paramter; // the goal and then the condition's parameters joined by |
    int t_reward_id;        // item id
    int t_reward_num;       // count
};

using t_taskBean = Bean<TaskColumns>;
using t_taskBeanHF = BeanHF<TaskColumns>;

} // namespace spire
