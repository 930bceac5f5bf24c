#include "server/PlayerName.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace spire {
namespace {

constexpr size_t kMinChosenBytes = 3;
constexpr size_t kMaxChosenBytes = 24;
// The names that the game makes from an id can be longer than a chosen one.
constexpr size_t kMaxShownBytes = 64;

bool IsForbidden(char32_t c) {
    constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x00, 0x1F},     {0x7F, 0xA0},     // control characters
        {'<', '<'},       {'>', '>'},       // colour markup
        {0x2000, 0x200F}, {0x2028, 0x202F}, // odd blanks, line breaks and changes of direction
        {0x205F, 0x206F}, {0xFEFF, 0xFEFF}, // invisible
        {0xFFFD, 0xFFFF},                   // what malformed bytes decode to
    };
    return std::ranges::any_of(kRanges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\u3000';
}

} // namespace

bool IsShowableName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxShownBytes && std::ranges::none_of(DecodeUtf8(name), IsForbidden);
}

bool IsChoosableName(std::string_view name) {
    if (name.size() < kMinChosenBytes || name.size() > kMaxChosenBytes || !IsShowableName(name))
        return false;
    const std::u32string letters = DecodeUtf8(name);
    return !IsBlank(letters.front()) && !IsBlank(letters.back());
}

} // namespace spire
