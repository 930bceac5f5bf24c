// Where each sound is found.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct SoundColumns {
    static constexpr std::string_view kStem = "t_soundBean";

    int t_id;                    // sound id
    std::string t_name;          // what it is; for people only
    std::string t_res_assetname; // an object with an audio source
    std::string t_res_abname;    // its bundle
};

using t_soundBean = Bean<SoundColumns>;
using t_soundBeanHF = BeanHF<SoundColumns>;

} // namespace spire
