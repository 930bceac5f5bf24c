// The texts of the language table, in the chosen language.
#pragma once

#include "engine/core/Format.h"

namespace spire {

class Language {
public:
    static constexpr int kChinese = 0;
    static constexpr int kEnglish = 1;
    static constexpr int kJapanese = 2;
    static constexpr int kKorean = 3;

    // Any other number reads as English, which is also the language until one is set.
    static void Set(int language);
    static int Current();

    // An id without a row reads as the id followed by ".".
    static std::string Text(int id);

    // A longer text, in which the table writes a line break as a backslash and an n.
    static std::string Description(int id);

    // With the arguments in place of "{0}", "{1}" and so on.
    template <class... Arguments>
    static std::string Text(int id, const Arguments&... arguments) {
        return Format(Text(id), arguments...);
    }
};

} // namespace spire
