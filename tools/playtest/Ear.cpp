/*
 * Records the game's mix while a Driver steps it, and turns a recording into level figures or the
 * bytes of a WAVE file. Hear returns interleaved stereo samples, which Measure and ToWave take as
 * they are; both also need the rate the mix was made at, which the samples do not carry.
 */
#include "playtest/Ear.h"

#include "engine/audio/AudioOutput.h"
#include "playtest/Driver.h"

#include <algorithm>
#include <cmath>

namespace spire {
namespace {

// Below the quietest level that a sample can take.
constexpr float kSilentDb = -120;
// What the limiter lets the loudest sample reach.
constexpr float kFullScale = 0.999f;

// An amplitude of 1 is 0 dB and 0.5 about -6. Zero has no logarithm, so it gets the floor.
float Decibels(double level) {
    return level > 0 ? std::max(kSilentDb, static_cast<float>(20 * std::log10(level))) : kSilentDb;
}

// Lowest byte first, as WAVE wants its numbers: 36 in 4 bytes is 24 00 00 00 in hex.
void Put(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

Loudness Measure(const std::vector<float>& mix, int rate) {
    Loudness loudness;
    loudness.samples = std::ssize(mix);
    const size_t second = 2 * static_cast<size_t>(rate);
    double peak = 0, sum = 0, window = 0, loudest = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        const double sample = std::abs(mix[i]);
        peak = std::max(peak, sample);
        sum += sample * sample;
        window += sample * sample;
        loudness.atFullScale += sample >= kFullScale;
        // The last stretch is averaged over its own length: with a second of 4 samples, a mix of 6
        // closes windows of 4 and 2.
        if ((i + 1) % second == 0 || i + 1 == mix.size()) {
            const size_t length = (i % second) + 1;
            loudest = std::max(loudest, window / static_cast<double>(length));
            window = 0;
        }
    }
    loudness.peakDb = Decibels(peak);
    loudness.rmsDb = mix.empty() ? kSilentDb : Decibels(std::sqrt(sum / static_cast<double>(mix.size())));
    loudness.loudestSecondDb = Decibels(std::sqrt(loudest));
    return loudness;
}

std::vector<float> Hear(Driver& driver, double seconds) {
    AudioOutput& output = AudioOutput::GetInstance();
    output.OpenLoopback().OrThrow();
    std::vector<float> mix;
    const double frame = driver.FrameLength();
    // Whole frames only: 0.05 seconds at 0.02 a frame takes three.
    for (double heard = 0; heard < seconds; heard += frame) {
        driver.Step();
        const std::vector<float> stretch = output.Listen(frame);
        mix.insert(mix.end(), stretch.begin(), stretch.end());
    }
    return mix;
}

std::string ToWave(const std::vector<float>& mix, int rate) {
    constexpr int kChannels = 2;
    constexpr int kBytes = 2;
    const auto data = static_cast<uint32_t>(mix.size() * kBytes);
    std::string bytes = "RIFF";
    // Counts what follows this field: 4 bytes of WAVE, 24 of format, 8 of data header, then the
    // samples.
    Put(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);
    Put(bytes, kChannels, 2);
    Put(bytes, static_cast<uint32_t>(rate), 4);
    Put(bytes, static_cast<uint32_t>(rate * kChannels * kBytes), 4);
    Put(bytes, kChannels * kBytes, 2);
    Put(bytes, 8 * kBytes, 2);
    bytes += "data";
    Put(bytes, data, 4);
    // Clamped before narrowing, since a louder sample could wrap round to the other sign.
    for (const float sample : mix)
        Put(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767))),
            kBytes);
    return bytes;
}

} // namespace spire
