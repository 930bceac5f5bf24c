// The sounds of the battle, its windows and rewards, by their ids in the sound table.
#pragma once

namespace spire::BattleSounds {

inline constexpr int kBoss = 30;
inline constexpr int kVictory = 31;
inline constexpr int kDefeat = 32;
inline constexpr int kNewArea = 33;
inline constexpr int kNewTower = 34;
inline constexpr int kCoin = 35;
inline constexpr int kCoinTick = 36;
inline constexpr int kBoxLands = 37;
inline constexpr int kBoxOpens = 38;
inline constexpr int kMerge = 42;

} // namespace spire::BattleSounds
