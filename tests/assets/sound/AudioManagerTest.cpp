/*
 * Exercises the AudioManager singleton in a running scene. The fixture's constructor calls Start,
 * which creates the scene, loads the bundles and then initialises the manager. Play asks for a
 * sound and steps frames until its source exists, which Playing needs, as it reads m_Audio
 * unchecked. A test that relaunches with LaunchWithTables has to call Start again before it uses
 * the manager. Handles are compared directly: equal ones mean that the same sound instance was
 * given out twice.
 */
#include "assets/sound/AudioManager.h"
#include "assets/bundles/ABLoader.h"
#include "engine/io/Preferences.h"
#include "support/TablesTest.h"

namespace spire {
namespace {

using testing::ElementsAre;

constexpr int kClick = 1;
constexpr int kTitleTheme = 4;
constexpr int kBattleTheme = 5;
constexpr int kGunRattle = 10;

class AudioManagerTest : public TablesTest {
protected:
    AudioManagerTest() { Start(); }

    void Start() {
        Scene::Create("GameMain");
        bool ready = false;
        // Init runs inside the loader's callback, so the manager asks for no bundle before the
        // loader has reported. The answer may come frames later, hence the stepping below.
        ABLoader::Initialize([&] { AudioManager::GetInstance().Init([&] { ready = true; }); });
        EXPECT_TRUE(StepUntil([&] { return ready; }));
    }

    // Once its template has arrived.
    AudioManager::Sound Play(int id, MuteGroup mute = MuteGroup::None) {
        AudioManager::Sound sound = AudioManager::GetInstance().Play2D(id, mute);
        // The handle comes back at once, while m_Audio is filled in later. A null handle stops the
        // condition before m_Audio is touched.
        EXPECT_TRUE(sound && StepUntil([&] { return sound->m_Audio != nullptr; })) << id;
        return sound;
    }

    static bool Playing(const AudioManager::Sound& sound) { return sound->m_Audio->IsPlaying(); }
};

TEST_F(AudioManagerTest, OneMusicPlaysAtATimeBesideOtherSounds) {
    const auto title = Play(kTitleTheme, MuteGroup::Music), rattle = Play(kGunRattle);
    const auto battle = Play(kBattleTheme, MuteGroup::Music);
    Step();
    EXPECT_FALSE(Playing(title));
    EXPECT_TRUE(Playing(rattle));
    EXPECT_TRUE(Playing(battle));

    // A copy of a playing music is music too, whatever it was asked for as.
    const auto again = AudioManager::GetInstance().Play2D(kBattleTheme);
    EXPECT_EQ(again->m_Mute, MuteGroup::Music);
    EXPECT_TRUE(Playing(again));
    EXPECT_FALSE(Playing(battle));
}

TEST_F(AudioManagerTest, ASoundIsCopiedWhileItPlaysAndReusedWhenItIsDone) {
    AudioManager& audio = AudioManager::GetInstance();
    const auto first = Play(kClick);
    const auto second = audio.Play2D(kClick), third = audio.Play2D(kClick);
    EXPECT_NE(second, first);
    EXPECT_NE(third, second);
    EXPECT_TRUE(Playing(third));
    // The click was already loaded and playing, so the second is a copy and carries no m_AbId.
    EXPECT_EQ(second->m_AbId, nullptr);

    // Two seconds outlast the click. The next request then gets the first instance back, and the
    // count stays at three children instead of growing to four.
    Wait(2);
    EXPECT_EQ(audio.Play2D(kClick), first);
    EXPECT_EQ(Scene::Find("SoundManager")->Children().size(), 3u);

    // Stopping nothing has to be harmless and quiet: the log below holds the error for id 999 and
    // no other.
    audio.StopAudio(nullptr);
    EXPECT_EQ(audio.Play2D(999), nullptr);
    EXPECT_THAT(m_Log.Errors(), ElementsAre("音效没有找到，id：999"));
}

TEST_F(AudioManagerTest, EverySoundOfTheTableHasATemplateWithASource) {
    std::vector<AudioManager::Sound> sounds;
    for (const int id : t_soundBean::GetKeys())
        sounds.push_back(AudioManager::GetInstance().Play2D(id));
    // The same sound twice in one frame: two loads, and both stay.
    const auto twin = AudioManager::GetInstance().Play2D(kClick);
    Wait(0.5);
    for (const auto& sound : sounds) {
        ASSERT_NE(sound, nullptr);
        EXPECT_NE(sound->m_Audio, nullptr) << sound->m_Cfg->t_id;
    }
    // The front sound stands for kClick here, which relies on id 1 being the table's first key.
    EXPECT_NE(twin->m_Audio, sounds.front()->m_Audio);
    EXPECT_NE(twin->m_Audio, nullptr);
    EXPECT_THAT(m_Log.Errors(), testing::IsEmpty());
}

TEST_F(AudioManagerTest, TheVolumesAreTakenFromTheMixerOnceAndThenFromThePreferences) {
    const auto volumes = [] {
        return std::vector{Preferences::GetInt("background"), Preferences::GetInt("ui"),
                           Preferences::GetInt("sound3d")};
    };
    EXPECT_EQ(Preferences::GetInt("InitAudioVolume"), 1);
    EXPECT_THAT(volumes(), ElementsAre(100, 100, 100));

    AudioManager::GetInstance().SetBackgroundVolume(0);
    AudioManager::GetInstance().SetUIVolume(100);
    // The ends of the 0 to 100 scale land on -80 and 20 in the mixer.
    EXPECT_EQ(AudioManager::GetInstance().GetMixer()->GetFloat("background"), -80);
    EXPECT_EQ(AudioManager::GetInstance().GetMixer()->GetFloat("ui"), 20);

    ASSERT_TRUE(LaunchWithTables());
    Start();
    // The stored 0 reaches the new mixer as -80. Had the first-run defaults been written again,
    // background would be back at 100.
    EXPECT_EQ(AudioManager::GetInstance().GetMixer()->GetFloat("background"), -80);
    EXPECT_EQ(AudioManager::GetInstance().GetMixer()->GetFloat("sound3d"), 20);
    EXPECT_THAT(volumes(), ElementsAre(0, 100, 100));
}

TEST_F(AudioManagerTest, WithoutItsMixerTheGameGoesOnSilent) {
    // Start loads the mixer, so the damaged file has to be in place before the relaunch.
    m_Data.Write("windows/codeconfig/audio_mixer/main_mixer.jpg", "damaged");
    ASSERT_TRUE(LaunchWithTables());
    Start();
    EXPECT_EQ(AudioManager::GetInstance().GetMixer(), nullptr);
    EXPECT_EQ(AudioManager::GetInstance().Play2D(kClick), nullptr);
    AudioManager::GetInstance().SetBackgroundVolume(0);
    // The default of 100 proves that the 0 was really stored, even with no mixer to apply it to.
    EXPECT_EQ(Preferences::GetInt("background", 100), 0);
}

} // namespace
} // namespace spire
