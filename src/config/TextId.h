// The ids of the texts that code names, in ascending order.
#pragma once

namespace spire::TextId {

inline constexpr int kDefaultPlayerName = 1900030; // {0} is the player's id
inline constexpr int kSaveUnreadable = 1901001;

} // namespace spire::TextId
