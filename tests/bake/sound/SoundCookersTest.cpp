/*
 * Cooks sounds and music from XML in memory and measures the decoded samples, and reads a score on
 * its own to check its notes. Cook builds the bundle, Samples decodes its clip, and PeakOf and
 * HertzAt reduce samples to a loudness and a pitch that can be compared with a number. The pitch
 * is counted from zero crossings over a tenth of a second, which sets the tolerances of the tests.
 * Further tests cover loops, equal output on two threads and the wording of mistakes.
 */
#include "bake/Cooker.h"
#include "bake/sound/Score.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

#include <future>

namespace spire {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int kRate = 44'100;
// Three rests and then a chord on the last step, which a gate of 2 makes sound for two steps. The
// second of them lies past the end of the bar, so it has to wrap round to the beginning.
constexpr char kLoop[] = R"(<music tempo="240"><AudioSource loop="true"/><chords>C</chords>
                              <part instrument="Vibraphone" gate="2">. . . *</part></music>)";

BundleFile Cook(std::string_view assets) {
    return BundleBuilder("sound/test", nullptr)
        .Cook(*Element::Parse(Format("<bundle>{0}</bundle>", assets), "test.xml"));
}

// The assets given here have no name, and their clip is found under the last part of the bundle's
// name. A missing entry makes at() throw.
std::vector<int16_t> Samples(std::string_view asset) {
    return AudioClip(Cook(asset).entries.at("test.ogg")).Decode();
}

// Negating the minimum happens in int, so -32768 gives 32768 and a peak of exactly 1. The span
// must not be empty.
double PeakOf(std::span<const int16_t> samples) {
    return std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)) / 32768.0;
}

// Counts the rises through zero in 4410 samples, a tenth of a second: 44 rises mean 440 Hz.
// Results come in steps of 10 Hz, hence the tolerance of 11 in the tests. The window must lie
// wholly within the samples.
double HertzAt(std::span<const int16_t> samples, double seconds) {
    const auto window = samples.subspan(static_cast<size_t>(seconds * kRate), kRate / 10);
    int rises = 0;
    for (size_t i = 1; i < window.size(); ++i)
        rises += window[i - 1] < 0 && window[i] >= 0;
    return rises * 10;
}

TEST(SoundCookers, ASoundIsAClipAtItsPeakWithATemplateThatPlaysIt) {
    Bundle bundle(Cook(R"(<sound name="beep" peak="-6"><layer length="0.5" fall="1"/></sound>)"));
    const auto made = *bundle.Load<Template>("beep");
    const AudioClip& clip = *made->Root().GetComponent<AudioSource>()->Clip();
    EXPECT_NEAR(clip.Seconds(), 0.5, 0.01);
    // A peak of -6 decibels is 10^(-6/20), about 0.501 of full scale.
    EXPECT_NEAR(PeakOf(clip.Decode()), 0.5, 0.03);
}

TEST(SoundCookers, LayersFollowTheirNotesSweepsAndFilters) {
    for (const char* wave : {"sine", "triangle", "square", "saw"}) {
        const auto notes =
            Samples(Format(R"(<sound><layer wave="{0}" notes="A4 A5" step="0.2" fall="0.5"/></sound>)", wave));
        // With a step of 0.2 s the windows from 0.02 to 0.12 and from 0.22 to 0.32 each lie within
        // a single note.
        EXPECT_NEAR(HertzAt(notes, 0.02), 440, 11) << wave;
        EXPECT_NEAR(HertzAt(notes, 0.22), 880, 11) << wave;
    }
    // The window is centred on the middle of the sweep. 400 is the geometric mean of 200 and 800,
    // so the pitch rises by equal ratios in equal times; a linear sweep would be at 500 there.
    EXPECT_NEAR(HertzAt(Samples(R"(<sound><layer pitch="200 800" length="1" fall="1"/></sound>)"), 0.45), 400, 11);
    EXPECT_LT(HertzAt(Samples(R"(<sound><layer wave="noise" low-pass="300" fall="1"/></sound>)"), 0), 600);
    EXPECT_GT(HertzAt(Samples(R"(<sound><layer wave="noise" high-pass="6000" fall="1"/></sound>)"), 0), 6000);
}

TEST(SoundCookers, ALoopLastsItsBarsAndBeginsWithItsOwnTail) {
    const auto samples = Samples(kLoop);
    // The exact size shows that the tail is not appended after the last bar.
    EXPECT_EQ(samples.size(), 2u * kRate);
    // The loop opens on rests, so what sounds in its first samples is the tail, and it must be
    // about as loud as the end it continues.
    EXPECT_NEAR(PeakOf(std::span(samples).first(2000)) / PeakOf(std::span(samples).last(2000)), 1, 0.3);
}

TEST(SoundCookers, TheSameSourceGivesTheSameBytesOnAnyThread) {
    const std::string source = Format(R"({0}<sound name="hiss"><layer wave="noise"/></sound>)", kLoop);
    // The task holds its own copy of the source. The noise layer is there because its random
    // samples must not depend on the thread or on what was cooked before.
    auto other = std::async(std::launch::async, Cook, source);
    EXPECT_TRUE(Cook(source).entries == other.get().entries);
}

TEST(Score, ReadsStepsHoldsChordTonesAndRepeats) {
    const Score score = Score::Read(*Element::Parse(R"(<music tempo="60" beats="3"><chords>C | Am F</chords>
        <part gate="1">C4 . F#4+Bb4! | - kick? -</part>
        <part gate="0.5" low="E3">1 10</part>
        <part gate="1" bars="2" low="G3" octave="1">* -</part></music>)",
                                                    "test.xml"));
    const auto note = [](double start, double length, int key, int velocity = 88) {
        return FieldsAre(testing::DoubleEq(start), testing::DoubleEq(length), key, velocity);
    };
    const double third = 1.0 / 3;
    EXPECT_EQ(score.Seconds(), 6);
    // Starts and lengths are in bars, so a step of three is a third. The "-" opening bar 2 holds
    // the pair from bar 1 to two thirds, while "." ends C4 after one step. "!" raises the velocity
    // from 88 to 112 and "?" lowers it to 64.
    EXPECT_THAT(score.parts[0].notes,
                ElementsAre(note(0, third, 60), note(2 * third, 2 * third, 66, 112),
                            note(2 * third, 2 * third, 70, 112), note(4 * third, 2 * third, 36, 64)));
    // Each tone is counted from the chord's root at or above E3, key 52, and the one-bar pattern
    // repeats. Bar 2 changes chord halfway: its "1" is the A of Am, 57, and its "10" is the third
    // over F, 53 + 16 = 69.
    EXPECT_THAT(score.parts[1].notes,
                ElementsAre(note(0, 0.25, 60), note(0.5, 0.25, 76), note(1, 0.25, 57), note(1.5, 0.25, 69)));
    // "*" takes the whole chord: A, C and E from G3 up are 57, 60 and 64, and an octave higher 69,
    // 72 and 76. The hold runs on over the F without changing the notes.
    EXPECT_THAT(score.parts[2].notes, ElementsAre(note(1, 1, 69), note(1, 1, 72), note(1, 1, 76)));
}

TEST(SoundCookers, AMistakeIsNamedWithItsPlace) {
    // The second text is the part of the message that helps to find the mistake, such as the bar
    // and the word in it. Two bars of steps cannot repeat evenly over three bars of chords, and a
    // single chord allows only "bars 1 to 1".
    const std::pair<const char*, const char*> mistakes[] = {
        {"<sound/>", "silent"},
        {R"(<sound loud="1"><layer/></sound>)", "loud"},
        {R"(<sound><layer pitch="H4"/></sound>)", "H4"},
        {R"(<sound><layer length="-1"/></sound>)", "times"},
        {R"(<sound><AudioSource loop="true"/><layer/></sound>)", "length"},
        {"<music/>", "<chords>"},
        {"<music><chords>C | X</chords></music>", "bar 2"},
        {"<music><chords>C | C</chords><part>C4 | C44</part></music>", "bar 2: \"C44\""},
        {"<music><chords>C</chords><part>1 1 1 1 1 1 1</part></music>", "7 steps"},
        {"<music><chords>C | C | C</chords><part>1 | 1</part></music>", "does not go into 3"},
        {R"(<music><chords>C</chords><part bars="1 2">1</part></music>)", "bars 1 to 1"},
        {R"(<music><chords>C</chords><part instrument="Kazoo">1</part></music>)", "Kazoo"},
    };
    for (const auto& [source, words] : mistakes) {
        EXPECT_THAT([source = source] { Cook(source); },
                    testing::ThrowsMessage<Failure>(
                        testing::AllOf(testing::HasSubstr("test.xml:1"), testing::HasSubstr(words))))
            << source;
    }
}

} // namespace
} // namespace spire
