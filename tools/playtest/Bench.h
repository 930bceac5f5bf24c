// How fast the game runs its heaviest scene: every position filled, sixty monsters in a close file along the paths,
// double speed, the whole HUD.
#pragma once

#include "engine/core/Result.h"

#include <ostream>

namespace spire {

class Script;

// Prints one line of JSON: the figures, their ratios to the floor (or to the plain board, for the tenfold one) and the
// names of those above their ceilings. The game must be able to enter its battle. With SPIREFOLD_BENCH_SHOT naming a
// file, a picture of the scene is left there.
Status RunBench(Script& script, std::ostream& out);

} // namespace spire
