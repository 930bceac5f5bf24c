/*
 * Reads a piece of music from its element into notes. The chords come first, because their bars
 * set the length of the piece and the parts name notes relative to them. Each part's text is split
 * into bars at "|" and into steps, which share their bar evenly, and each step becomes notes, a
 * rest or a longer hold. Times are counted in bars, from 0; only the score's `secondsPerBar` turns
 * them into seconds.
 */
#include "bake/sound/Score.h"

#include "bake/sound/Notes.h"
#include "engine/scene/Fields.h"

#include <algorithm>

namespace spire {
namespace {

// A beat divides into halves, thirds, quarters, sixths and eighths.
constexpr int kTicksPerBeat = 24;
constexpr int kPlainVelocity = 88;
constexpr int kAccentVelocity = 112;
constexpr int kSoftVelocity = 64;

using Bar = std::vector<std::string_view>;

// Gives null for an unknown name. The result points into the table and lasts no longer than it.
template <class Value, size_t N>
const Value* Lookup(const std::pair<std::string_view, Value> (&table)[N], std::string_view name) {
    const auto found = std::ranges::find(table, name, &std::pair<std::string_view, Value>::first);
    return found == std::end(table) ? nullptr : &found->second;
}

std::vector<Bar> ReadBars(const Element& element, std::string_view text, int beats) {
    std::vector<Bar> bars;
    for (const std::string_view written : Split(text, '|')) {
        // Empty stretches are skipped, so a "|" may also stand at either end. A silent bar needs a
        // "." written out.
        if (Bar bar = Words(written); !bar.empty())
            bars.push_back(std::move(bar));
    }
    for (size_t i = 0; i < bars.size(); ++i) {
        // 4 beats are 96 ticks: 6 steps of 16 fit, 5 steps do not.
        if (beats * kTicksPerBeat % std::ssize(bars[i]) != 0)
            throw element.Error("bar {0}: {1} steps do not fit {2} beats", i + 1, bars[i].size(), beats);
    }
    if (bars.empty())
        throw element.Error("has no bars");
    return bars;
}

struct Chord {
    // Semitones above C, from -1 for "Cb" to 12 for "B#".
    int root = 0;
    // Semitones above the root of its third and its fifth.
    std::array<int, 2> tones{};

    static std::optional<Chord> Parse(std::string_view name) {
        constexpr std::pair<std::string_view, std::array<int, 2>> kKinds[] = {
            {"", {4, 7}}, {"m", {3, 7}}, {"dim", {3, 6}}, {"sus", {5, 7}}};
        // Takes the root off `name`, so it must come before the lookup, which expects only the
        // kind. "F#m" gives 6 and leaves "m".
        const auto root = TakePitchClass(name);
        const auto* tones = Lookup(kKinds, name);
        return root && tones ? std::optional(Chord{*root, *tones}) : std::nullopt;
    }

    // The first key at or above `low` that lies `interval` above a root.
    int Above(int low, int interval = 0) const { return low + (root + interval - low + 120) % 12; }
};

// The chords, which also give the piece its length.
class Harmony {
public:
    Harmony(const Element& chords, int beats) {
        for (const Bar& bar : ReadBars(chords, chords.text, beats)) {
            // Added before its chords are read, so that the size is also the bar's number in the
            // error.
            m_Bars.emplace_back();
            for (const std::string_view name : bar) {
                const auto chord = Chord::Parse(name);
                if (!chord)
                    throw chords.Error("bar {0}: \"{1}\" is not a chord", m_Bars.size(), name);
                m_Bars.back().push_back(*chord);
            }
        }
    }

    int Bars() const { return static_cast<int>(m_Bars.size()); }
    // The chord that holds when the step begins. With 2 chords and 8 steps, steps 0 to 3 get the
    // first and 4 to 7 the second. `bar` counts from 0.
    const Chord& At(int bar, size_t step, size_t steps) const { return m_Bars[bar][step * m_Bars[bar].size() / steps]; }

private:
    std::vector<std::vector<Chord>> m_Bars;
};

// Reads one part. It refers to the element and the harmony, which must outlive it, and `Read`
// moves the part out, so a reader serves once.
class PartReader {
public:
    PartReader(const Element& element, const Harmony& harmony)
        : m_Element(element), m_Harmony(harmony), m_Bars(1, harmony.Bars()) {
        m_Part.where = element.where;
        // Attributes replace the defaults, so the checks on them have to follow.
        Fields::Of(*this).Read(element);
        if (m_Bars.x < 1 || m_Bars.x > m_Bars.y || m_Bars.y > harmony.Bars())
            throw element.Error("the piece has bars 1 to {0}", harmony.Bars());
        // `KeysOf` relies on this check when it parses `m_Low` again.
        if (!ParseKey(m_Low))
            throw element.Error("low: \"{0}\" is not a note", m_Low);
    }

    void Describe(Fields& fields) {
        fields("instrument", m_Part.instrument);
        fields("level", m_Part.level);
        fields("pan", m_Part.pan);
        fields("reverb", m_Part.reverb);
        fields("bars", m_Bars);
        fields("low", m_Low);
        fields("octave", m_Octave);
        fields("gate", m_Gate);
        fields(Fields::kText, m_Text);
    }

    // What is written is repeated until the part's bars are full.
    Score::Part Read(int beats) && {
        const std::vector<Bar> written = ReadBars(m_Element, m_Text, beats);
        const int count = m_Bars.y - m_Bars.x + 1;
        // 2 written bars fill bars 5 to 12 four times over; 3 would stop in the middle and are
        // refused.
        if (count % std::ssize(written) != 0)
            throw m_Element.Error("{0} bars are written, which does not go into {1}", written.size(), count);
        for (int i = 0; i < count; ++i)
            ReadBar(written[i % written.size()], m_Bars.x - 1 + i);
        // Only once all bars are read, since a "-" adds whole steps. A note held for two quarters
        // of a bar lasts 0.5 * 0.95 = 0.475.
        for (Score::Note& note : m_Part.notes)
            note.length *= m_Gate;
        return std::move(m_Part);
    }

private:
    void ReadBar(const Bar& steps, int bar) {
        const double length = 1.0 / static_cast<double>(steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            if (steps[i] == "-") {
                // Lengthens all notes of the latest strike, even from the bar before. After a rest
                // there are none, so the silence just goes on.
                for (Score::Note& held : std::span(m_Part.notes).subspan(m_FirstSounding))
                    held.length += length;
                continue;
            }
            // Set before the strike adds its notes, so it marks the first of them. For a "." it
            // stays at the end of the list, where no note is held.
            m_FirstSounding = m_Part.notes.size();
            if (steps[i] != ".")
                Strike(steps[i], bar + static_cast<double>(i) * length, length, m_Harmony.At(bar, i, steps.size()));
        }
    }

    void Strike(std::string_view step, double start, double length, const Chord& chord) {
        const int velocity = step.ends_with('!')   ? kAccentVelocity
                             : step.ends_with('?') ? kSoftVelocity
                                                   : kPlainVelocity;
        // Takes off the "!" or "?". This works only while the plain velocity differs from the
        // other two.
        step.remove_suffix(velocity != kPlainVelocity);
        // Names joined by "+" start together, as in "1+5".
        for (const std::string_view name : Split(step, '+')) {
            const std::vector<int> keys = KeysOf(name, chord);
            if (keys.empty())
                throw m_Element.Error("bar {0}: \"{1}\" is not a note", static_cast<int>(start) + 1, name);
            for (const int key : keys)
                m_Part.notes.push_back({start, length, key + 12 * m_Octave, velocity});
        }
    }

    // Tries the whole chord, its degrees, the drums and at last plain note names. An empty result
    // means an unknown name.
    std::vector<int> KeysOf(std::string_view name, const Chord& chord) const {
        constexpr std::pair<std::string_view, int> kDrums[] = {
            {"kick", 36},  {"stick", 37},      {"snare", 38}, {"hat", 42},    {"tom", 45},
            {"crash", 49}, {"tambourine", 54}, {"bongo", 60}, {"shaker", 70}, {"triangle", 81}};
        const int low = *ParseKey(m_Low);
        const auto [third, fifth] = chord.tones;
        const std::pair<std::string_view, int> degrees[] = {{"1", 0},  {"3", third},       {"5", fifth},
                                                            {"8", 12}, {"10", 12 + third}, {"12", 12 + fifth}};
        // Each tone is put in the octave from `low` by itself, so the root need not be the lowest.
        // For "Am" from C3 (48) the keys are 57, 48 and 52.
        if (name == "*")
            return {chord.Above(low), chord.Above(low, third), chord.Above(low, fifth)};
        // Counted up from the root's key, unlike above: the "3" of that "Am" is 57 + 3 = 60.
        if (const int* interval = Lookup(degrees, name))
            return {chord.Above(low) + *interval};
        if (const int* drum = Lookup(kDrums, name))
            return {*drum};
        const auto key = ParseKey(name);
        return key ? std::vector{*key} : std::vector<int>();
    }

    const Element& m_Element;
    const Harmony& m_Harmony;
    // The first and the last bar, counted from 1, both included.
    Int2 m_Bars;
    std::string m_Low = "C3";
    int m_Octave = 0;
    // The share of its written length that a note sounds.
    double m_Gate = 0.95;
    std::string m_Text;

    Score::Part m_Part;
    // Index of the first note that a "-" would lengthen.
    size_t m_FirstSounding = 0;
};

} // namespace

Score Score::Read(const Element& music) {
    const int beats = ReadAttribute(music, "beats", 4);
    const double tempo = ReadAttribute(music, "tempo", 120.0);
    const Element* chords = music.FindChild("chords");
    if (!chords || beats < 1 || beats > 16 || tempo < 20 || tempo > 400)
        throw music.Error("needs <chords>, 1 to 16 beats and a tempo from 20 to 400");

    const Harmony harmony(*chords, beats);
    // 4 beats at a tempo of 120 make a bar of 2 seconds.
    Score score{harmony.Bars(), beats * 60 / tempo};
    for (const Element& child : music.children) {
        if (child.name == "part")
            score.parts.push_back(PartReader(child, harmony).Read(beats));
        else if (&child != chords)
            throw child.Error("a piece holds one <chords> and its <part>s");
    }
    return score;
}

} // namespace spire
