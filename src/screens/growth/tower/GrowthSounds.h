// The sounds of the growth windows, by their ids in the sound table.
#pragma once

namespace spire::GrowthSounds {

// A star or a build step is gained.
inline constexpr int kGrow = 39;

} // namespace spire::GrowthSounds
