// What a tower is doing.
#pragma once

#include <cstdint>

namespace spire {

// `Idle` stands on an idle or the back area, `Move` is held by the finger, `Fight` stands on a fight area and
// fights, `AutoTower` takes part in an automatic merge.
enum class TowerState : int32_t { Idle = 0, Move = 1, Fight = 2, AutoTower = 3 };

} // namespace spire
