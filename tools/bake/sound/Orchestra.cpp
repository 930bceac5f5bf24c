/*
 * Renders a score to stereo samples with FluidSynth, faster or slower than real time. Each part
 * gets a channel of its own, and its notes become key events sorted by frame. Sound is always
 * recorded up to an event's frame before the event is sent, so that it takes effect at that frame.
 * A tail after the last bar lets notes and reverb die away.
 */
#include "bake/sound/Orchestra.h"

#include "engine/core/Math.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace spire {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double kTailSeconds = 3;

enum Controller { kVolume = 7, kPan = 10, kReverb = 91 };

// The comparison follows the order of the members, so `frame` has to stay first and `velocity`
// second.
struct KeyEvent {
    size_t frame;
    int velocity; // 0 lets the key go, and sorts before a strike at the same moment
    int channel;
    int key;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy takes the 0 that a defaulted <=> compares with for a pointer.
    auto operator<=>(const KeyEvent&) const = default;
};

// Each note becomes a strike and a release. At 2 seconds a bar, a note at 0.5 that lasts 0.25 bars
// is struck at frame 44100 and let go at 66150.
std::vector<KeyEvent> EventsOf(const Score& score) {
    const auto frameAt = [&](double bars) { return Recording::FramesIn(bars * score.secondsPerBar); };
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(score.parts); ++channel) {
        for (const Score::Note& note : score.parts[channel].notes) {
            events.push_back({frameAt(note.start), note.velocity, channel, note.key});
            events.push_back({frameAt(note.start + note.length), 0, channel, note.key});
        }
    }
    // When a key is repeated without a gap, the old note's release comes first; the other way
    // round it would cut off the new note.
    std::ranges::sort(events);
    return events;
}

class Synthesiser {
public:
    explicit Synthesiser(int channels) {
        // The library sets up its shared tables along with its first synthesiser, and without a lock.
        static std::mutex s_Starting;
        const std::lock_guard lock(s_Starting);
        m_Settings.reset(new_fluid_settings());
        fluid_settings_setnum(m_Settings.get(), "synth.sample-rate", Recording::kRate);
        // The library wants a multiple of 16: 5 parts get 16 channels, and 16 parts get 32.
        fluid_settings_setint(m_Settings.get(), "synth.midi-channels", (channels / 16 + 1) * 16);
        // Nothing is played live, so the samples need not be pinned in memory.
        fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(m_Settings.get(), "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(m_Settings.get(), "synth.reverb.damp", 0.4);
        m_Synth.reset(new_fluid_synth(m_Settings.get()));
        // The 0 leaves the channels' presets alone; `Seat` selects them.
        m_Font = fluid_synth_sfload(m_Synth.get(), kSoundFont, 0);
        if (m_Font == FLUID_FAILED)
            throw Failure("cannot read the sound font {0}", kSoundFont);
    }

    void Seat(int channel, const Score::Part& part) {
        fluid_preset_t* preset = FindInstrument(part);
        fluid_synth_program_select(m_Synth.get(), channel, m_Font, fluid_preset_get_banknum(preset),
                                   fluid_preset_get_num(preset));
        // So `level` is in decibels: -6 gives 0.708, whose square halves the amplitude. Levels
        // above 0 are clamped to full volume.
        Turn(channel, kVolume, std::pow(10.f, part.level / 40)); // the gain is the square of this controller
        // Takes -1 (left) to 1 (right) to 0 to 1.
        Turn(channel, kPan, (part.pan + 1) / 2);
        Turn(channel, kReverb, part.reverb);
    }

    // In MIDI, a strike with velocity 0 is a release, so both kinds of event go through here.
    void Press(const KeyEvent& event) { fluid_synth_noteon(m_Synth.get(), event.channel, event.key, event.velocity); }

    // Appends what sounds between the last recorded frame and `frame`. Events at the same frame
    // add nothing, and the recording never gets shorter.
    void RecordUpTo(size_t frame, Recording& recording) {
        const size_t from = recording.Frames();
        recording.samples.resize(2 * std::max(frame, from));
        // Taken after the resize, which may move the samples.
        float* out = recording.samples.data() + 2 * from;
        // Both channels write to one buffer, left from offset 0 and right from 1, each in steps of
        // 2.
        if (frame > from)
            fluid_synth_write_float(m_Synth.get(), static_cast<int>(frame - from), out, 0, 2, out, 1, 2);
    }

private:
    // The name has to match exactly, and the first match wins.
    fluid_preset_t* FindInstrument(const Score::Part& part) const {
        fluid_sfont_t* font = fluid_synth_get_sfont_by_id(m_Synth.get(), m_Font);
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
            if (part.instrument == fluid_preset_get_name(preset))
                return preset;
        }
        throw Failure("{0}: the sound font has no instrument \"{1}\"", part.where, part.instrument);
    }

    void Turn(int channel, Controller controller, float fraction) {
        fluid_synth_cc(m_Synth.get(), channel, controller, RoundToInt(127 * Clamp01(fraction)));
    }

    // Declared before the synthesiser so that it is destroyed after it, as the synthesiser still
    // uses its settings.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_Settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_Synth{nullptr, delete_fluid_synth};
    int m_Font = FLUID_FAILED;
};

} // namespace

Recording Perform(const Score& score) {
    const int channels = static_cast<int>(score.parts.size());
    Synthesiser synthesiser(channels);
    for (int channel = 0; channel < channels; ++channel)
        synthesiser.Seat(channel, score.parts[channel]);

    Recording recording{.channels = 2};
    for (const KeyEvent& event : EventsOf(score)) {
        synthesiser.RecordUpTo(event.frame, recording);
        synthesiser.Press(event);
    }
    // Without this, the recording would stop at the last event.
    synthesiser.RecordUpTo(Recording::FramesIn(score.Seconds() + kTailSeconds), recording);
    return recording;
}

} // namespace spire
