// Notes by name. A key counts semitones, with middle C ("C4") at 60.
#pragma once

#include <optional>
#include <string_view>

namespace spire {

// Takes a letter and any "#" or "b" off the front of `text`, and gives the semitones above C.
std::optional<int> TakePitchClass(std::string_view& text);

// "C4", "F#5", "Bb2".
std::optional<int> ParseKey(std::string_view name);

float FrequencyOf(int key);

} // namespace spire
