// Game-wide settings, and the scene bundles that stages name by id.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct GlobalColumns {
    static constexpr std::string_view kStem = "t_globalBean";

    int t_id;             // setting id
    std::string t_string; // the value if it is a text
    int t_int;            // the value if it is a number
};

using t_globalBean = Bean<GlobalColumns>;
using t_globalBeanHF = BeanHF<GlobalColumns>;

} // namespace spire
