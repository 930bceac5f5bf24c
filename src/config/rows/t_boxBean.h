// The boxes of the shop and the sign-in.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct BoxColumns {
    static constexpr std::string_view kStem = "t_boxBean";

    int t_id;                 // box id
    std::string t_award;      // reward list
    std::string t_award_box;  // bundle of the model
    std::string t_award_tech; // reward list in the shop while tech piece 5011 is equipped
};

using t_boxBean = Bean<BoxColumns>;
using t_boxBeanHF = BeanHF<BoxColumns>;

} // namespace spire
