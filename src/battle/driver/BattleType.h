// The kinds of battle, and whether the running one plays.
#pragma once

#include <cstdint>

namespace spire {

enum class BattleType : int32_t { None = 0, Normal = 1, Elite = 2 };

enum class PlayState : int32_t { None = -1, Play = 0, Pause = 1 };

} // namespace spire
