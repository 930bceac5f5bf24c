// The sounds of the login screen, by their ids in the sound table.
#pragma once

namespace spire::LoginSounds {

inline constexpr int kTitleTheme = 4;

} // namespace spire::LoginSounds
