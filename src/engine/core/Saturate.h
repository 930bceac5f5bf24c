// Whole-number arithmetic that stops at the ends of its type instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>

namespace spire {

constexpr int32_t SaturateToInt(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
    return b > 0 ? std::min(a, INT64_MAX - b) + b : std::max(a, INT64_MIN - b) + b;
}

} // namespace spire
