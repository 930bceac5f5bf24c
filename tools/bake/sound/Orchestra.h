// Plays a score on the instruments of the sound font.
#pragma once

#include "bake/sound/Recording.h"
#include "bake/sound/Score.h"

namespace spire {

// In stereo, and on past the last bar until the hall is quiet. Throws a `Failure` for an unknown instrument.
Recording Perform(const Score& score);

} // namespace spire
