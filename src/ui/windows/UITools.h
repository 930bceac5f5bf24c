// Texts that many windows write the same way.
#pragma once

#include <cstdint>

namespace spire {

class Text;

namespace UITools {

// "have/need", or without `showUse` only the need. With `testEnough`, what shows a shortage is red.
void SetUseItemCount(Text* t, int64_t hasCount, int64_t useCount, bool testEnough, bool showUse);

} // namespace UITools
} // namespace spire
