/*
 * Plays sounds by id from pools of audio sources, all placed under one object that outlives
 * scenes. Init must have loaded the mixer before anything plays. Play3D reuses an idle source of
 * the id, clones one when all are busy, or has Load fetch the template when the id has no pool
 * yet. Each path ends in Start, which also stops the other sounds of the same mute group. A sound
 * is handed out before its source exists, so StopAudio has to work on one that is still loading.
 */
#include "assets/sound/AudioManager.h"

#include "assets/bundles/ABLoader.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace spire {
namespace {

// The preference that tells whether the volumes were stored by an earlier run.
constexpr std::string_view kVolumesRecorded = "InitAudioVolume";
// A volume is the mixer's decibels plus this.
constexpr float kVolumeAtZeroDecibels = 80;

} // namespace

void AudioManager::Init(Action call) {
    ABLoader::GetInstance().LoadPrefab<AudioMixer>(
        "audio_mixer/main_mixer.jpg", "main_mixer", [this, call = std::move(call)](const ResData& data) {
            // Made even when the mixer fails to load, and the caller is told either way; Play3D
            // then stays silent because m_Mixer is null.
            m_SoundManagerGo = &Scene::Create("SoundManager");
            Scene::KeepAcrossScenes(*m_SoundManagerGo);
            if ((m_Mixer = data.As<AudioMixer>())) {
                m_audiolistener = &m_SoundManagerGo->AddComponent<AudioListener>();
                RestoreVolumes();
            }
            if (call)
                call();
        });
}

// Needs m_Mixer, which Init has checked.
void AudioManager::RestoreVolumes() const {
    // Read before it is set, or the first run would already take the volumes as recorded.
    const bool recorded = Preferences::GetInt(kVolumesRecorded) != 0;
    Preferences::SetInt(kVolumesRecorded, 1);
    for (const auto& [group, fallback] : {std::pair(kBackground, 0), {kUI, 0}, {kSound3d, 80}}) {
        // On the first run a group at -10 decibels in the mixer is stored as 70; later runs read
        // 70 and set 70 - 80 = -10 again. The fallbacks count only when the flag is set but the
        // group has no entry.
        SetVolume(group, recorded ? static_cast<float>(Preferences::GetInt(group, fallback))
                                  : m_Mixer->GetFloat(group).value_or(0) + kVolumeAtZeroDecibels);
    }
}

void AudioManager::SetVolume(std::string_view group, float value) const {
    if (m_Mixer)
        m_Mixer->SetFloat(group, value - kVolumeAtZeroDecibels);
    // Stored also without a mixer, and cut to a whole number: 72.6 sets -7.4 decibels now, but
    // comes back as 72 in the next run.
    Preferences::SetInt(group, static_cast<int>(value));
}

void AudioManager::SetEnabledListener(bool enabled) const {
    if (m_audiolistener)
        m_audiolistener->SetEnabled(enabled);
}

AudioManager::Sound AudioManager::Play2D(int id, MuteGroup mute) {
    // Plays at the object that carries the listener. Before Init is done the position does not
    // matter, as Play3D returns null.
    return Play3D(id, m_SoundManagerGo ? m_SoundManagerGo->GetTransform().Position() : Vec3(), mute);
}

AudioManager::Sound AudioManager::Play3D(int id, Vec3 position, MuteGroup mute) {
    // Windows that close while the game shuts down may still ask for a sound, and without its mixer the game is silent.
    if (!m_SoundManagerGo || !m_Mixer)
        return nullptr;
    const auto pool = m_CacheAudios.find(id);
    if (pool == m_CacheAudios.end())
        return Load(id, position, mute);

    for (const Sound& sound : pool->second) {
        if (!sound->m_Audio->IsPlaying()) {
            sound->m_Mute = mute;
            sound->m_Pos = position;
            Start(*sound);
            return sound;
        }
    }
    // A pool is created by adding a sound to it, so it has a last one. Cloning that one's object
    // needs no further load.
    const AudioObject& last = *pool->second.back();
    auto copy = std::make_shared<AudioObject>(AudioObject{nullptr, last.m_Mute, last.m_Cfg, position});
    AddInstance(copy, last.m_Audio->GetObject());
    return copy;
}

AudioManager::Sound AudioManager::Load(int id, Vec3 position, MuteGroup mute) {
    const t_soundBean* row = t_soundBean::GetConfig(id);
    if (!row) {
        Log::Error("音效没有找到，id：{0}", id);
        return nullptr;
    }
    auto sound = std::make_shared<AudioObject>(AudioObject{nullptr, mute, row, position});
    sound->m_AbId = ABLoader::GetInstance().LoadPrefabAsync<Template>(
        row->t_res_abname, row->t_res_assetname, [this](const ResData& data) {
            // The entry is added by the last line of Load, so this relies on running after Load
            // has returned.
            const Sound loaded = std::move(m_Loading.extract(data.m_Id).mapped());
            if (const auto source = data.As<Template>(); source && source->Root().GetComponent<AudioSource>())
                return AddInstance(loaded, source->Root());
            Log::Error("the sound {0} has no template with an audio source", loaded->m_Cfg->t_id);
            // No pool was made, so the next request for this id tries the load again.
            ABLoader::GetInstance().UnloadPrefab(loaded->m_AbId);
        });
    return m_Loading[sound->m_AbId->LoadIndex] = sound;
}

void AudioManager::AddInstance(const Sound& sound, const SceneObject& original) {
    sound->m_Audio = Scene::Instantiate(original, m_SoundManagerGo).GetComponent<AudioSource>();
    m_CacheAudios[sound->m_Cfg->t_id].push_back(sound);
    // A sound that was stopped while loading still joins the pool, where it is idle and can be
    // reused.
    if (!sound->m_StoppedEarly)
        Start(*sound);
}

void AudioManager::Start(AudioObject& sound) {
    sound.m_Audio->GetTransform().SetPosition(sound.m_Pos);
    sound.m_Audio->SetEnabled(true);
    sound.m_Audio->Play();
    OnMute(sound);
}

void AudioManager::StopAudio(const Sound& audioObject) const {
    // Without a source yet, the stop is noted for AddInstance to find.
    if (audioObject && audioObject->m_Audio)
        audioObject->m_Audio->Stop();
    else if (audioObject)
        audioObject->m_StoppedEarly = true;
}

void AudioManager::OnMute(const AudioObject& audioObj) {
    if (audioObj.m_Mute == MuteGroup::None)
        return;
    // Reaches pooled sounds of any id but not those still loading, which are in no pool yet.
    for (const auto& [id, pool] : m_CacheAudios) {
        for (const Sound& other : pool) {
            if (other.get() != &audioObj && other->m_Mute == audioObj.m_Mute)
                StopAudio(other);
        }
    }
}

} // namespace spire
