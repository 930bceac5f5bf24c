// The registry, which names every table file.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct TableColumns {
    static constexpr std::string_view kStem = "t_tableBean";

    int t_id;          // row number
    std::string t_csv; // file name without ".csv"
};

using t_tableBean = Bean<TableColumns>;
using t_tableBeanHF = BeanHF<TableColumns>;

} // namespace spire
