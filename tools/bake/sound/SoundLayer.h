// One strand of a synthesised sound: an oscillator or noise, through filters and an envelope. See docs/sound.md.
#pragma once

#include "bake/sound/Recording.h"
#include "engine/scene/Fields.h"

namespace spire {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

constexpr auto EnumNames(Wave) {
    return std::array{"sine", "triangle", "square", "saw", "noise"};
}

// Frequencies that are passed through at an even pace, written in hertz or as notes: "900 200", "C5 G5".
struct Sweep {
    std::vector<float> hertz;

    // `progress` runs from 0 to 1.
    float At(float progress) const;
};

template <>
struct FieldType<Sweep> {
    static Sweep Parse(std::string_view text, const FieldContext&);
};

class SoundLayer {
public:
    // Throws a `Failure` that names file and line.
    explicit SoundLayer(const Element& layer);

    void Describe(Fields& fields);
    // Lengthens the recording as needed.
    void MixInto(Recording& recording, uint64_t noiseSeed) const;

private:
    void Sound(std::span<float> into, float transposition, uint64_t noiseSeed) const;
    float Envelope(float seconds) const;

    Wave m_Wave = Wave::Sine;
    Sweep m_Pitch{{440}};
    // One playing for each, `m_Step` seconds apart, with the sweep moved to begin on it.
    Sweep m_Notes;
    float m_Step = 0;

    float m_At = 0;
    float m_Length = 0.2f;
    float m_Attack = 0.003f;
    float m_Fall = 3;
    float m_Level = 0;

    Vec2 m_Vibrato; // hertz, semitones
    Vec2 m_Ring;    // the modulator's ratio to the pitch, and its depth
    Sweep m_LowPass;
    Sweep m_HighPass;
    float m_Resonance = 0.7f;
};

} // namespace spire
