// Seeded random numbers: the same seed gives the same draws on every machine.
#pragma once

#include <cstdint>

namespace spire {

class Random {
public:
    explicit Random(uint64_t seed = 0) : m_State(seed) {}

    // The stream that the game's rules draw from.
    static Random& Game();
    // A stream of its own for particles and other ornament, so that looks never change how a game goes.
    static Random& Ornament();
    static void SeedAll(uint64_t seed);

    uint64_t Next();
    // From 0 up to, but not including, 1.
    float Value();
    // From `min` up to, but not including, `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint64_t m_State;
};

} // namespace spire
