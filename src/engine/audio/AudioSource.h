// Plays a clip through a mixer group, either everywhere alike or from its object's place.
#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace spire {

// Whether a source is playing depends on the engine's clock alone. Whether it is also heard is settled at the end of
// the frame: there must be an output and a listener, and its group and its clip must have a voice to spare.
class AudioSource : public Component {
public:
    // From the beginning. Does nothing unless the source is running and has a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    bool IsHeard() const { return m_Voice != nullptr; }

    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    bool Loops() const { return m_Loop; }

    void Describe(Fields& fields) override;
    void OnEnable() override { RunningList<AudioSource>::Add(this, m_Place); }
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Placement {
        float gain = 0;
        float pan = 0;
    };

    const AudioMixer::Group* FindGroup() const;
    Placement Place() const;
    bool HasVoiceToSpare() const;
    void SeekVoice();
    void RingOut();

    std::shared_ptr<AudioClip> m_Clip;
    std::shared_ptr<AudioMixer> m_Mixer;
    std::string m_Group;
    float m_Volume = 0; // decibels
    bool m_Loop = false;
    // Each playing is up to this many semitones higher or lower, so that repeats do not drill.
    float m_PitchSpread = 0;
    // How many playings of the clip are heard at once.
    int m_Voices = 3;
    // 0 for a 2D source. A 3D one is as far to the side as it gets at this distance, and fades beyond it.
    float m_Range = 0;

    std::optional<double> m_EndsAt;
    float m_Pitch = 1;
    bool m_SeeksVoice = false;
    std::unique_ptr<Voice> m_Voice;
    int64_t m_VoiceFrame = 0;
    RunningList<AudioSource>::Place m_Place = 0;
};

} // namespace spire
