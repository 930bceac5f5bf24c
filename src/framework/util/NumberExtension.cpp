/*
 * Shortens numbers by working on their decimal digits as text: the count of digits picks both the
 * suffix and the place of the point. Cutting text in place of dividing is what keeps the result
 * from being rounded up.
 */
#include "framework/util/NumberExtension.h"

#include "engine/core/Format.h"

#include <cmath>

namespace spire::NumberExtension {
namespace {

constexpr std::string_view kNamedSuffixes = "KMBT";
constexpr size_t kLetters = 26;

std::string Suffix(size_t index) {
    if (index < kNamedSuffixes.size())
        return {kNamedSuffixes[index]};
    // Past the named suffixes the index is read as two letters: 4 gives AA, and 107 leaves 103,
    // which is 3 * 26 + 25 and gives DZ.
    index -= kNamedSuffixes.size();
    return {static_cast<char>('A' + index / kLetters), static_cast<char>('A' + index % kLetters)};
}

} // namespace

const std::array<std::string, 108> toLargeNumSign = [] {
    std::array<std::string, 108> suffixes;
    for (size_t i = 0; i < suffixes.size(); ++i)
        suffixes[i] = Suffix(i);
    return suffixes;
}();

namespace {

// Only 15 digits of a double count: 1e174 is stored as a little less or more, and must still begin with "100".
std::string WholeDigits(double magnitude) {
    std::string text = ToText(std::round(magnitude));
    const size_t exponent = text.find('E');
    if (exponent == text.npos)
        return text;
    std::string digits = text.substr(0, exponent);
    std::erase(digits, '.');
    // An exponent of n means n + 1 whole digits: "1.5E+20" becomes "15" and is filled with zeros
    // to 21 digits.
    digits.resize(std::stoul(text.substr(exponent + 1)) + 1, '0');
    return digits;
}

} // namespace

std::string ToLargeNum(int value) {
    return ToLargeNum(int64_t{value});
}

std::string ToLargeNum(int64_t value) {
    return GetToLargeNum(ToText(value));
}

std::string ToLargeNum(double value) {
    // Infinity and NaN have no digits to cut, so they leave here as plain text.
    if (!std::isfinite(value) || std::abs(value) < 1000)
        return ToText(value);
    return GetToLargeNum((value < 0 ? "-" : "") + WholeDigits(std::abs(value)));
}

std::string GetToLargeNum(std::string_view digits) {
    const size_t sign = digits.starts_with('-') ? 1 : 0;
    const size_t count = digits.size() - sign;
    // The first test must come first: `count - 4` is unsigned and would wrap for short numbers.
    if (count < 4 || (count - 4) / 3 >= toLargeNumSign.size())
        return std::string(digits);
    // One to three digits stand before the point. For 45600000 the count is 8, so the point
    // follows two digits and the suffix index is 1: 45.60M.
    const size_t point = sign + (count - 4) % 3 + 1;
    return Format("{0}.{1}{2}", digits.substr(0, point), digits.substr(point, 2), toLargeNumSign[(count - 4) / 3]);
}

} // namespace spire::NumberExtension
