// The sounds of the common windows, by their ids in the sound table.
#pragma once

namespace spire::CommonSounds {

inline constexpr int kPopup = 60;
inline constexpr int kToast = 61;

} // namespace spire::CommonSounds
