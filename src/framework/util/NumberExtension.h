// Short texts for large numbers: 1.23K, 45.60M, 7.89AA. Digits are cut off, never rounded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace spire::NumberExtension {

// A magnitude below 1000 is written in full, a double with its decimals.
std::string ToLargeNum(int value);
std::string ToLargeNum(int64_t value);
std::string ToLargeNum(double value);

// From decimal digits with an optional "-". Too few or too many digits for a suffix stay as they are.
std::string GetToLargeNum(std::string_view digits);

} // namespace spire::NumberExtension
