// Short texts for large numbers: 1.23K, 45.60M, 7.89AA. Digits are cut off, never rounded.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace spire::NumberExtension {

// Entry i stands for 1000 to the power i + 1: K, M, B, T, then AA to DZ.
extern const std::array<std::string, 108> toLargeNumSign;

// A magnitude below 1000 is written in full, a double with its decimals.
std::string ToLargeNum(int value);
std::string ToLargeNum(int64_t value);
std::string ToLargeNum(double value);

// From decimal digits with an optional "-". Too few or too many digits for a suffix stay as they are.
std::string GetToLargeNum(std::string_view digits);

} // namespace spire::NumberExtension
