// Every visible text, in the four languages. A text may hold "{0}" placeholders.
#pragma once

#include "config/store/Bean.h"

namespace spire {

struct LanguageColumns {
    static constexpr std::string_view kStem = "t_languageBean";

    int t_id;                 // text id
    std::string t_content_cn; // Chinese
    std::string t_content_en; // English
    std::string t_content_jp; // Japanese
    std::string t_content_kr; // Korean
};

using t_languageBean = Bean<LanguageColumns>;
using t_languageBeanHF = BeanHF<LanguageColumns>;

} // namespace spire
