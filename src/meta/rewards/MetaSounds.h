// The sounds of the shop, the tasks, the sign-in and the offline income, by their ids in the sound table.
#pragma once

namespace spire::MetaSounds {

inline constexpr int kPurchase = 360;
inline constexpr int kClaim = 361;
inline constexpr int kCoinsPour = 362;

} // namespace spire::MetaSounds
