// The steps of the tutorial.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct GuideColumns {
    static constexpr std::string_view kStem = "t_guideBean";

    int t_id;                // group * 100 + step
    int t_shape;             // of the hole in the mask: 0 round; 1 ellipse; 2 dynamic round
    int t_arrow_x;           // unused
    int t_arrow_y;           // unused
    int t_desc_x;            // offset of the description from the target
    int t_desc_y;            // offset of the description from the target
    int t_desc;              // text id
    int t_arrow_type;        // 0 or 1; any other for no arrow
    int t_finish_step_style; // 0 a click on the target ends the step; otherwise the game does
    int t_step_state;        // 0 go on; 1 save the next group and go on; 2 last step; 3 last step and save
    int t_jump;              // unused
    int t_next_group_id;     // the group that follows
    int t_close_pop;         // 1 closes every pop-up first
};

using t_guideBean = Bean<GuideColumns>;
using t_guideBeanHF = BeanHF<GuideColumns>;

} // namespace spire
