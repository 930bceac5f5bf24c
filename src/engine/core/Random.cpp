#include "engine/core/Random.h"

namespace spire {

Random& Random::Game() {
    static Random s_Stream;
    return s_Stream;
}

Random& Random::Ornament() {
    static Random s_Stream;
    return s_Stream;
}

void Random::SeedAll(uint64_t seed) {
    Random seeds(seed);
    Game() = Random(seeds.Next());
    Ornament() = Random(seeds.Next());
}

// The standard library's distributions differ between its implementations, so this is SplitMix64 with our own ranges.
uint64_t Random::Next() {
    uint64_t mixed = m_State += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

} // namespace spire
