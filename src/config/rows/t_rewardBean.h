// What a box may hold: a fixed part and three weighted groups. A reward list joins these ids with "|".
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct RewardColumns {
    static constexpr std::string_view kStem = "t_rewardBean";

    int t_id;                    // reward id
    std::string t_fixed_reward;  // records of item + count; at least one
    int t_number1;               // draws from group 1
    int t_duplicate_removal1;    // 1 draws an entry once at most
    std::string t_reward_group1; // records of item + count + weight
    int t_limit1;                // lowest stage of group 1 and of the row
    int t_number2;               // draws from group 2
    int t_duplicate_removal2;    // 1 draws an entry once at most
    std::string t_reward_group2; // records of item + count + weight
    int t_limit2;                // lowest stage of group 2
    int t_number3;               // draws from group 3
    int t_duplicate_removal3;    // 1 draws an entry once at most
    std::string t_reward_group3; // records of item + count + weight
    int t_limit3;                // lowest stage of group 3
    int t_limit_max;             // highest stage of the row
};

using t_rewardBean = Bean<RewardColumns>;
using t_rewardBeanHF = BeanHF<RewardColumns>;

} // namespace spire
