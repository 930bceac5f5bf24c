/*
 * Turns the attributes of a <layer> into samples that are added to a shared recording. The
 * constructor reads and checks them once, and the sample loop relies on those checks for its
 * divisions. `MixInto` makes room for one playing per note and hands each its own stretch, which
 * `Sound` fills sample by sample, from oscillator through filters to envelope. Phases and filter
 * memory last for one playing, so notes meet only by adding up.
 */
#include "bake/sound/SoundLayer.h"

#include "bake/sound/Notes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"

namespace spire {
namespace {

constexpr float kRate = Recording::kRate;
constexpr float kTurn = 2 * kPi;
// Has to remain below half the sample rate, where the tangent in `Filter::Step` runs off to
// infinity. Filter sweeps can't pass it, as `Sweep::At` stays between parsed values.
constexpr float kMaxHertz = 20'000;
constexpr float kMaxSeconds = 30;

// Rounds off a jump of a wave over one sample on each side, which would otherwise whistle at high pitches.
float Softening(float phase, float step) {
    // Just after the jump. At phase 0 this gives -1, which lifts the saw from -1 to 0; just before
    // the jump the other branch pulls it from 1 down to 0, so the two sides meet.
    if (phase < step)
        return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step)
        return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - Softening(phase, step);
}

// `phase` runs from 0 to 1 and moves on by `step` a sample.
float Oscillate(Wave wave, float phase, float step, Random& noise) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(kTurn * phase);
    case Wave::Triangle:
        return 4 * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1;
    case Wave::Square:
        // Two saws half a turn apart leave only steps: 0.5 + 0.5 = 1 at phase 0.25, and -0.5 - 0.5
        // = -1 at 0.75.
        return Saw(glm::fract(phase + 0.5f), step) - Saw(phase, step);
    case Wave::Saw:
        return Saw(phase, step);
    case Wave::Noise:
        break;
    }
    return noise.Range(-1.f, 1.f);
}

// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        float low, high;
    };

    // Divides by `resonance`, which must be above 0. The members carry the state on to the next
    // sample, so each stream of samples needs a filter of its own.
    Output Step(float input, float hertz, float resonance) {
        const float g = std::tan(kPi * hertz / kRate);
        const float damping = 1 / resonance + g;
        const float high = (input - damping * m_Band - m_Low) / (1 + damping * g);
        const float band = g * high + m_Band;
        const float low = g * band + m_Low;
        m_Band = g * high + band;
        m_Low = g * band + low;
        return {low, high};
    }

private:
    float m_Band = 0;
    float m_Low = 0;
};

} // namespace

float Sweep::At(float progress) const {
    const float place = progress * static_cast<float>(hertz.size() - 1);
    const auto from = static_cast<size_t>(place);
    const size_t to = std::min(from + 1, hertz.size() - 1);
    // Goes by ratio, so that the pitch moves evenly: "100 200 400" at 0.75 is place 1.5, hence 200
    // * 2^0.5, about 283. At 1 both ends are the last entry. `hertz` must not be empty.
    return hertz[from] * std::pow(hertz[to] / hertz[from], glm::fract(place));
}

Sweep FieldType<Sweep>::Parse(std::string_view text, const FieldContext&) {
    Sweep sweep;
    for (const std::string_view word : Words(text)) {
        const auto key = ParseKey(word);
        const float hertz = key ? FrequencyOf(*key) : ParseNumber<float>(word).value_or(0);
        // Negated so that a NaN fails as well. Unreadable words become 0 and fail too, which also
        // keeps zero out of the division in `At`.
        if (!(hertz >= 1 && hertz <= kMaxHertz))
            throw Failure("\"{0}\" is neither a note nor a frequency", word);
        sweep.hertz.push_back(hertz);
    }
    return sweep;
}

SoundLayer::SoundLayer(const Element& layer) {
    Fields::Of(*this).Read(layer);
    if (m_Pitch.hertz.empty() || m_Resonance <= 0 || m_Fall < 0)
        throw layer.Error("needs a pitch, a resonance above 0 and a fall of 0 or more");
    // `Envelope` divides by the attack and by what the length leaves after it, so both must be
    // above 0.
    if (m_Attack <= 0 || m_Attack >= m_Length || std::min(m_At, m_Step) < 0 || m_At + m_Step + m_Length > kMaxSeconds)
        throw layer.Error("needs times from 0 to {0} seconds, and an attack within its length", kMaxSeconds);
    if (m_Notes.hertz.empty())
        m_Notes.hertz = {m_Pitch.hertz.front()};
}

void SoundLayer::Describe(Fields& fields) {
    fields("wave", m_Wave);
    fields("pitch", m_Pitch);
    fields("notes", m_Notes);
    fields("step", m_Step);
    fields("at", m_At);
    fields("length", m_Length);
    fields("attack", m_Attack);
    fields("fall", m_Fall);
    fields("level", m_Level);
    fields("vibrato", m_Vibrato);
    fields("ring", m_Ring);
    fields("low-pass", m_LowPass);
    fields("high-pass", m_HighPass);
    fields("resonance", m_Resonance);
}

void SoundLayer::MixInto(Recording& recording, uint64_t noiseSeed) const {
    Random seeds(noiseSeed);
    const size_t frames = Recording::FramesIn(m_Length);
    for (size_t i = 0; i < m_Notes.hertz.size(); ++i) {
        const size_t start = Recording::FramesIn(m_At + m_Step * static_cast<float>(i));
        recording.samples.resize(std::max(recording.samples.size(), start + frames));
        // The span is taken after the resize, which may move the samples. With the pitch "440
        // 220", a note of 880 Hz gives a factor of 2 and sweeps from 880 to 440.
        Sound(std::span(recording.samples).subspan(start, frames), m_Notes.hertz[i] / m_Pitch.hertz.front(),
              seeds.Next());
    }
}

void SoundLayer::Sound(std::span<float> into, float transposition, uint64_t noiseSeed) const {
    Random noise(noiseSeed);
    Filter lowPass, highPass;
    float phase = 0, ringPhase = 0;
    for (size_t i = 0; i < into.size(); ++i) {
        const float seconds = static_cast<float>(i) / kRate;
        const float progress = seconds / m_Length;
        const float envelope = Envelope(seconds);
        const float wobble = std::exp2(m_Vibrato.y * std::sin(kTurn * m_Vibrato.x * seconds) / 12);
        const float step = m_Pitch.At(progress) * transposition * wobble / kRate;
        // The ring dies away with the note, as the overtones of struck metal do.
        const float bend = m_Ring.y * envelope * std::sin(kTurn * ringPhase) / kTurn;

        float sample = Oscillate(m_Wave, glm::fract(phase + bend), step, noise);
        if (!m_LowPass.hertz.empty())
            sample = lowPass.Step(sample, m_LowPass.At(progress), m_Resonance).low;
        if (!m_HighPass.hertz.empty())
            sample = highPass.Step(sample, m_HighPass.At(progress), m_Resonance).high;
        into[i] += sample * envelope * DecibelsToGain(m_Level);

        // Summed up rather than computed from the time, because sweep and vibrato change the step
        // from sample to sample.
        phase = glm::fract(phase + step);
        ringPhase = glm::fract(ringPhase + step * m_Ring.x);
    }
}

float SoundLayer::Envelope(float seconds) const {
    if (seconds < m_Attack)
        return seconds / m_Attack;
    // With the default fall of 3, the level halfway down is 0.5^3 = 0.125. The clamp keeps a
    // rounding error from giving `pow` a negative base, which can yield NaN.
    return std::pow(Clamp01((m_Length - seconds) / (m_Length - m_Attack)), m_Fall);
}

} // namespace spire
