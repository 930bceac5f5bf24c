// Layers sort objects for cameras and ray casts. There are 32; these are the ones that the engine itself knows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace spire {

// Bit n stands for layer n.
using LayerMask = uint32_t;

namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kUI = 5;

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

inline constexpr LayerMask kAll = ~LayerMask{0};
inline constexpr LayerMask kRaycastDefault = ~MaskOf(kIgnoreRaycast);

// "Default", "IgnoreRaycast", "UI", or the number of any layer.
std::optional<int> FromName(std::string_view name);

} // namespace Layers
} // namespace spire
