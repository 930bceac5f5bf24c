// The effects of chips and tech pieces. The last level with a row is the highest.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct PiecesColumns {
    static constexpr std::string_view kStem = "t_piecesBean";

    int t_id;             // item id * 100 + level
    int t_level;          // unused
    int t_eff_type;       // first effect kind
    int t_eff_type2;      // second effect kind; -1 for none
    int t_param1;         // text id: {0} value; {1} its gain; {2} second value; {3} its gain; {4} limit
    std::string t_param2; // integer: the size of both effects in battle
    std::string t_param3; // integer: the size of the second effect as shown
    std::string t_param4; // unused
    int t_up_exp;         // experience to the next level
    int t_con_exp;        // experience when fed to another piece
};

using t_piecesBean = Bean<PiecesColumns>;
using t_piecesBeanHF = BeanHF<PiecesColumns>;

} // namespace spire
