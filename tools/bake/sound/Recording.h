// Sound as samples, on its way from a synthesiser to a bundle.
#pragma once

#include <string>
#include <vector>

namespace spire {

struct Recording {
    static constexpr int kRate = 44'100;

    int channels = 1;
    // Interleaved. Full scale is 1.
    std::vector<float> samples;

    static size_t FramesIn(double seconds);
    size_t Frames() const { return samples.size() / channels; }
    float Peak() const;

    void Normalise(float peak);
    // What rings on past `frames` is mixed into the beginning, as it would be heard on the next time round.
    void FoldIntoLoop(size_t frames);
    // Drops the end that is too faint to hear.
    void TrimTail();

    // The same samples always give the same bytes.
    std::string ToOggVorbis() const;
};

} // namespace spire
