// Texts that many windows write the same way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace spire {

class Text;

namespace UITools {

// "have/need", or without `showUse` only the need. With `testEnough`, what shows a shortage is red.
void SetUseItemCount(Text* t, int64_t hasCount, int64_t useCount, bool testEnough, bool showUse);

// The same in every language: "Lv.3", and "x5" for a count of items.
std::string LevelText(int64_t level);
std::string TimesText(int64_t count);
std::string TimesText(std::string_view count);

} // namespace UITools
} // namespace spire
