// The sounds of the chip and tech windows, by the rows of the sound table.
#pragma once

namespace spire::PieceSounds {

inline constexpr int kTechStrengthened = 40;
inline constexpr int kChipStrengthened = 41;

} // namespace spire::PieceSounds
