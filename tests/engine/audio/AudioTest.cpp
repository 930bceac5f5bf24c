/*
 * Plays baked sounds on the engine's clock and measures what the mixer puts out. Without OpenEars
 * there is no output and only the playing state can be checked; with it, Hear steps the engine and
 * collects the mix frame by frame. Sounds are cloned beneath the listener's object, and the
 * volumes are set by name on the shared mixer.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Bundle.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace spire {
namespace {

struct Peaks {
    float left = 0, right = 0;

    float Both() const { return std::max(left, right); }
};

// Plays the game's own baked sounds.
class AudioTest : public EngineTest {
protected:
    AudioSource& Make(std::string_view sound, Vec3 position = {}) {
        SceneObject& object = m_Ears->Adopt(m_Bundles.Load<Template>(sound)->Root().Clone());
        object.GetTransform().SetPosition(position);
        return *object.GetComponent<AudioSource>();
    }

    AudioSource& Play(std::string_view sound, Vec3 position = {}) {
        AudioSource& source = Make(sound, position);
        source.Play();
        return source;
    }

    static void OpenEars() { AudioOutput::GetInstance().OpenLoopback().OrThrow(); }

    // Returns the loudest sample of each side over the given time. Step and Listen alternate so
    // that the clock and the mix advance together, and the samples come in left and right pairs.
    Peaks Hear(double seconds) {
        Peaks peaks;
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
            Step();
            const std::vector<float> mix = AudioOutput::GetInstance().Listen(kFrame);
            for (size_t i = 0; i < mix.size(); i += 2)
                peaks = {std::max(peaks.left, std::abs(mix[i])), std::max(peaks.right, std::abs(mix[i + 1]))};
        }
        return peaks;
    }

    BundleFolder m_Bundles{AssetsFolder() + "/windows/codeconfig", ".jpg"};
    // Loaded through m_Bundles, which therefore has to be declared before it.
    std::shared_ptr<AudioMixer> m_Mixer = m_Bundles.Load<AudioMixer>("@audio_mixer/main_mixer");
    Handle<SceneObject> m_Ears = &Build("<node><AudioListener/></node>");
};

TEST_F(AudioTest, PlayingFollowsTheClockWithoutADevice) {
    AudioSource& jingle = Play("@sound/jingles:victory");
    AudioSource& theme = Play("@sound/title_theme");
    // Stops 0.01 seconds short of the end, so that the next step carries the jingle past it.
    Step(1, jingle.Clip()->Seconds() - 0.01);
    EXPECT_TRUE(jingle.IsPlaying());
    EXPECT_FALSE(jingle.IsHeard() || AudioOutput::GetInstance().IsOpen());
    Step();
    EXPECT_FALSE(jingle.IsPlaying());

    Step(1, 1000);
    EXPECT_TRUE(theme.IsPlaying());
    theme.SetEnabled(false);
    // Play on a disabled source does nothing, and enabling it later does not make up for it.
    theme.Play();
    theme.SetEnabled(true);
    EXPECT_FALSE(theme.IsPlaying());
}

TEST_F(AudioTest, AGroupsVolumeIsDecibelsWithHeadroom) {
    OpenEars();
    const auto peakAt = [&](float volume) {
        EXPECT_TRUE(m_Mixer->SetFloat("ui", volume));
        Play("@sound/controls:toggle");
        return Hear(0.5).Both();
    };
    EXPECT_EQ(m_Mixer->GetFloat("ui"), AudioMixer::kFull);
    const float full = peakAt(20);
    EXPECT_THAT(full, testing::AllOf(testing::Gt(0.08f), testing::Lt(DecibelsToGain(-13))));
    // 20 decibels less is a tenth of the amplitude.
    EXPECT_NEAR(peakAt(0) / full, 0.1f, 0.01f);
    // At -80 the group is fully silent, not merely faint.
    EXPECT_EQ(peakAt(-80), 0);
    EXPECT_FALSE(m_Mixer->SetFloat("other", 0));
}

TEST_F(AudioTest, MusicComesInWhenItCanBeHeardAndGoesWithTheListenerOrAStop) {
    OpenEars();
    m_Mixer->SetFloat("background", -80);
    AudioSource& theme = Play("@sound/battle_theme");
    EXPECT_EQ(Hear(0.2).Both(), 0);
    m_Mixer->SetFloat("background", 20);
    EXPECT_GT(Hear(0.5).Both(), 0.05f);

    m_Ears->GetComponent<AudioListener>()->SetEnabled(false);
    // The first tenth of a second is thrown away, as the sound may still be dying down.
    Hear(0.1);
    EXPECT_LT(Hear(0.2).Both(), 1e-4f);
    m_Ears->GetComponent<AudioListener>()->SetEnabled(true);
    EXPECT_GT(Hear(0.5).Both(), 0.05f);

    theme.Stop();
    Hear(0.1);
    EXPECT_LT(Hear(0.2).Both(), 1e-4f);
}

TEST_F(AudioTest, AFieldSoundComesFromItsSideAndFadesFarAway) {
    OpenEars();
    Play("@sound/rewards:merge", {-10, 0, 0});
    const Peaks near = Hear(1.5);
    Play("@sound/rewards:merge", {56, 0, 0});
    const Peaks far = Hear(1.5);
    EXPECT_GT(near.left, 1.3f * near.right);
    EXPECT_GT(far.right, 1.3f * far.left);
    // The sounds are 10 to the left and 56 to the right, and the distant one should reach about a
    // quarter of the near one's peak.
    EXPECT_NEAR(far.right / near.left, 0.25f, 0.05f);
}

TEST_F(AudioTest, AFullBoardNeitherClipsNorCrowdsOutTheControls) {
    OpenEars();
    Play("@sound/battle_theme");
    std::vector<AudioSource*> shots;
    float peak = 0;
    // Eight shots in each of 60 frames ask for 480 sounds, far more than can be heard together.
    for (int frame = 0; frame < 60; ++frame) {
        for (const char* name : {"gun_shot", "gun_heavy", "flame", "fireball", "frost", "mortar", "rocket", "spark"})
            shots.push_back(&Play(Format("@sound/towers:{0}", name)));
        peak = std::max(peak, Hear(kFrame).Both());
    }
    AudioSource& click = Play("@sound/controls:click");
    Step();
    EXPECT_TRUE(click.IsHeard());
    // The shots are held to the voices of their group, which leaves room for the click.
    EXPECT_LE(std::ranges::count_if(shots, &AudioSource::IsHeard), m_Mixer->FindGroup("sound3d")->voices);
    EXPECT_LT(peak, 0.9f) << "the limiter should have nothing to do";
}

TEST_F(AudioTest, TheLimiterHoldsWhatIsFarTooLoud) {
    OpenEars();
    const auto jingles = *m_Bundles.Open("sound/jingles");
    for (int i = 0; i < 8; ++i) {
        // Allowing 8 voices lets all the copies sound together, each starting a frame after the
        // last, so that their sum is far too loud.
        Build(R"(<node><AudioSource clip="@:victory" voices="8"/></node>)", nullptr, jingles.get())
            .GetComponent<AudioSource>()
            ->Play();
        Hear(kFrame);
    }
    EXPECT_THAT(Hear(2).Both(), testing::AllOf(testing::Gt(0.7f), testing::Le(1.f)));
}

TEST_F(AudioTest, ADamagedClipIsRefusedOrPlayedAsFarAsItGoes) {
    const std::string whole = (*m_Bundles.Open("sound/rewards"))->File().entries.at("box_opens.ogg");
    EXPECT_THROW(AudioClip(""), Failure);
    EXPECT_THROW(AudioClip(whole.substr(0, 2000)), Failure);
    std::string scratched = whole;
    // Overwrites 50 bytes in place, so the file keeps its size, and the damaged clip must still
    // decode to its full length.
    scratched.replace(whole.size() / 2, 50, 50, 'x');
    EXPECT_EQ(AudioClip(scratched).Decode().size(), AudioClip(whole).Decode().size());
}

} // namespace
} // namespace spire
