// The update screen's own texts, read before the game's tables exist: Chinese and English, keyed by the Chinese
// message itself.
#pragma once

#include "engine/core/OrderedMap.h"

#include <span>
#include <string>
#include <string_view>

namespace spire {

class UpdateLanguage {
public:
    // The key of the row whose Chinese cell holds the screen's language number: 0 for Chinese, any other for English.
    static constexpr std::string_view kLanguageKey = "语言";

    struct LanCol {
        std::string Ch;
        std::string En;
    };

    // From "t_updateLanguage.csv.bytes" in the platform folder when a patch brought one, else from the built-in table.
    void Init();
    void UnInit() { m_ChTexts.clear(); }
    // Rows after the four header lines: a key, the Chinese text and the English one. The first row of a key wins.
    void AddRows(std::string_view text);

    // The row's text for the language number, or the key itself when there is no row.
    std::string get_text(std::string_view id, int ver) const;
    // The same with "{0}", "{1}" and so on replaced by the values.
    std::string get_text(std::string_view id, int ver, std::span<const std::string> param) const;

    // The number of the row "语言"; Chinese when the table has no number there.
    int LanguageNumber() const;

    OrderedMap<std::string, LanCol> m_ChTexts;
};

} // namespace spire
