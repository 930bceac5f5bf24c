// The seven-day sign-in sets. The first whose period holds the present is used.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct SignColumns {
    static constexpr std::string_view kStem = "t_signBean";

    int t_id;                 // set id
    std::string t_reward;     // seven records of item + count + text id
    std::string t_begin_time; // local date and time
    std::string t_end_time;   // local date and time
};

using t_signBean = Bean<SignColumns>;
using t_signBeanHF = BeanHF<SignColumns>;

} // namespace spire
