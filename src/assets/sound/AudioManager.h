// Plays sounds by their id in the sound table, from instances that are made on first use and then reused.
#pragma once

#include "assets/bundles/ABRequest.h"
#include "config/rows/t_soundBean.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"

#include <map>

namespace spire {

// Starting a sound of a group other than `None` stops the rest of that group.
enum class MuteGroup { None, Music };

class AudioManager : public Singleton<AudioManager> {
public:
    struct AudioObject {
        // Null until the sound's template has arrived.
        Handle<AudioSource> m_Audio;
        MuteGroup m_Mute = MuteGroup::None;
        const t_soundBean* m_Cfg = nullptr;
        Vec3 m_Pos;
        // Kept for the run, and the sound's bundle with it.
        ABRequestPtr m_AbId;
        bool m_StoppedEarly = false;
    };
    using Sound = std::shared_ptr<AudioObject>;

    static constexpr float kFullVolume = 100;

    // `call` follows once the mixer is there, or has failed to load; without it the game is silent.
    void Init(Action call);
    void SetEnabledListener(bool enabled) const;

    // Null for an id that the table lacks, and for every id while there is no mixer. The instance serves later plays of
    // that id once it has finished.
    Sound Play2D(int id, MuteGroup mute = MuteGroup::None);
    Sound Play3D(int id, Vec3 position, MuteGroup mute = MuteGroup::None);
    // One that is still loading does not start. Null is ignored.
    void StopAudio(const Sound& audioObject) const;

    // From 0 to `kFullVolume`. Each is remembered in the preferences.
    void SetBackgroundVolume(float value) { SetVolume(kBackground, value); }
    void SetUIVolume(float value) { SetVolume(kUI, value); }
    void SetSound3dVolume(float value) { SetVolume(kSound3d, value); }

    const std::shared_ptr<AudioMixer>& GetMixer() const { return m_Mixer; }

private:
    // Each names a group of the mixer and a preference.
    static constexpr std::string_view kBackground = "background";
    static constexpr std::string_view kUI = "ui";
    static constexpr std::string_view kSound3d = "sound3d";

    void RestoreVolumes() const;
    void SetVolume(std::string_view group, float value) const;
    Sound Load(int id, Vec3 position, MuteGroup mute);
    void AddInstance(const Sound& sound, const SceneObject& original);
    void Start(AudioObject& sound);
    void OnMute(const AudioObject& audioObj);

    std::shared_ptr<AudioMixer> m_Mixer;
    Handle<SceneObject> m_SoundManagerGo;
    Handle<AudioListener> m_audiolistener;
    std::map<int, std::vector<Sound>> m_CacheAudios;
    // By request id, until their templates arrive.
    std::map<int64_t, Sound> m_Loading;
};

} // namespace spire
