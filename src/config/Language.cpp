/*
 * Looks up a text row by id and picks the column of the current language, which is one setting
 * shared by the whole program.
 */
#include "config/Language.h"

#include "engine/core/Strings.h"

#include "config/rows/t_languageBean.h"

namespace spire {
namespace {

int s_Language = Language::kEnglish;
const ResetAfterRun s_Reset([] { s_Language = Language::kEnglish; });

} // namespace

void Language::Set(int language) {
    // Stored unchecked: after Set(7), Current returns 7 while Text takes the English column.
    s_Language = language;
}

int Language::Current() {
    return s_Language;
}

std::string Language::Description(int id) {
    return ReplaceAll(Text(id), "\\n", "\n");
}

std::string Language::Text(int id) {
    const t_languageBean* row = t_languageBean::GetConfig(id);
    if (!row)
        return ToText(id) + ".";
    switch (s_Language) {
    case kChinese:
        return row->t_content_cn;
    case kJapanese:
        return row->t_content_jp;
    case kKorean:
        return row->t_content_kr;
    default:
        return row->t_content_en;
    }
}

} // namespace spire
