// What the game sounds like: its mix, heard through the sound library's loopback device.
#pragma once

#include "engine/core/Result.h"

#include <string>
#include <vector>

namespace spire {

class Driver;

// Levels of a stretch of the mix, in decibels of full scale.
struct Loudness {
    float peakDb = 0;
    float rmsDb = 0;
    // The loudest second's RMS: a full board is heard in bursts.
    float loudestSecondDb = 0;
    // Samples at full scale, which the limiter has held there: clipped, or nearly.
    long atFullScale = 0;
    long samples = 0;
};

// Left and right in turn, full scale 1.
Loudness Measure(const std::vector<float>& mix, int rate);

// Plays on for `seconds`, hearing each frame's stretch of the mix as it is made. The loopback is opened first if
// there is no device yet; sounds already playing before are not heard.
std::vector<float> Hear(Driver& driver, double seconds);

// A 16-bit stereo WAVE file.
std::string ToWave(const std::vector<float>& mix, int rate);

} // namespace spire
