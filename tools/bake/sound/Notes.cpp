/*
 * Turns note names into key numbers, and those into hertz from key 69 at 440.
 */
#include "bake/sound/Notes.h"

#include <cmath>

namespace spire {

std::optional<int> TakePitchClass(std::string_view& text) {
    constexpr int kFromA[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        return std::nullopt;
    const int natural = kFromA[text[0] - 'A'];
    text.remove_prefix(1);
    // Not wrapped into the octave: "B#" gives 12 and "Cb" -1, so "B#4" is the same key as "C5".
    const int shift = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(shift != 0);
    return natural + shift;
}

std::optional<int> ParseKey(std::string_view name) {
    const auto pitchClass = TakePitchClass(name);
    if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '8')
        return std::nullopt;
    // "A4" gives 9 + 12 * 5 = 69.
    return *pitchClass + 12 * (name[0] - '0' + 1);
}

float FrequencyOf(int key) {
    return 440 * std::exp2(static_cast<float>(key - 69) / 12);
}

} // namespace spire
