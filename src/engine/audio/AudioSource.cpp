/*
 * Keeps the time at which a playing ends and, separately, tries to get a voice for it. `Play` only
 * sets the end and asks for a voice; `LateUpdate` then seeks one, moves the one it has, or lets it
 * go once the time is up. Losing out on a voice does not change `IsPlaying`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterComponent<AudioSource> s_AudioSource("AudioSource");

} // namespace

void AudioSource::Describe(Fields& fields) {
    fields("clip", m_Clip);
    fields("mixer", m_Mixer);
    fields("group", m_Group);
    fields("volume", m_Volume);
    fields("loop", m_Loop);
    fields("pitch-spread", m_PitchSpread);
    fields("voices", m_Voices);
    fields("range", m_Range);
}

void AudioSource::Play() {
    if (!IsRunning() || !m_Clip)
        return;
    // A playing that is already over may still be sounding its last bit, so its voice rings out.
    // One that is cut short is faded by the reset below.
    if (!IsPlaying())
        RingOut();
    m_Voice = nullptr;
    // Twelve semitones double the speed. A spread of 1 gives pitches from about 0.94 to 1.06.
    m_Pitch = std::exp2(Random::Ornament().Range(-m_PitchSpread, m_PitchSpread) / 12);
    // A higher pitch is over sooner: a 3 second clip at pitch 1.5 lasts 2 seconds. A loop never
    // ends by itself.
    m_EndsAt = m_Loop ? HUGE_VAL : Time::Real() + m_Clip->Seconds() / m_Pitch;
    m_SeeksVoice = true;
}

void AudioSource::Stop() {
    m_EndsAt.reset();
    m_Voice = nullptr;
}

bool AudioSource::IsPlaying() const {
    return m_EndsAt && Time::Real() < *m_EndsAt;
}

void AudioSource::OnDisable() {
    Stop();
    RunningList<AudioSource>::Remove(m_Place);
}

void AudioSource::LateUpdate() {
    if (!IsPlaying()) {
        RingOut();
    } else if (m_Voice) {
        const Placement placement = Place();
        m_Voice->Place(placement.gain, placement.pan);
    } else if (m_SeeksVoice) {
        SeekVoice();
    }
}

void AudioSource::RingOut() {
    if (m_Voice)
        m_Voice->LetRingOut();
    Stop();
}

void AudioSource::SeekVoice() {
    AudioOutput& output = AudioOutput::GetInstance();
    const Placement placement = Place();
    // Having no listener also ends up here, since the placement then has a gain of 0.
    if (!output.IsOpen() || placement.gain <= 0 || !HasVoiceToSpare()) {
        // A loop may come in late; anything else would then be out of step with what it belongs to.
        m_SeeksVoice = m_Loop;
    } else if (output.Prepare(m_Clip)) {
        // While `Prepare` still returns false, `m_SeeksVoice` stays set and the next frame asks
        // again. A long clip can thus start a little late, even one that does not loop.
        m_Voice = output.Start(m_Clip, m_Loop, m_Pitch, placement.gain, placement.pan);
        m_VoiceFrame = Time::FrameCount();
        // If `Start` gave no voice, a loop keeps trying and anything else stays silent.
        m_SeeksVoice = m_Loop;
    }
}

bool AudioSource::HasVoiceToSpare() const {
    const AudioMixer::Group* group = FindGroup();
    int ofClip = 0;
    int ofGroup = 0;
    for (const AudioSource* other : RunningList<AudioSource>::All()) {
        // This also skips the source that is asking, as it has no voice yet.
        if (!other->IsHeard() || !other->IsPlaying())
            continue;
        // Two that start together would only sound like one at twice the level.
        if (other->m_Clip == m_Clip && other->m_VoiceFrame == Time::FrameCount())
            return false;
        ofClip += other->m_Clip == m_Clip;
        ofGroup += other->FindGroup() == group;
    }
    // With `m_Voices` at 3, two others being heard leave room and three do not. A source without a
    // group has just the clip's limit.
    return ofClip < m_Voices && (!group || ofGroup < group->voices);
}

const AudioMixer::Group* AudioSource::FindGroup() const {
    return m_Mixer ? m_Mixer->FindGroup(m_Group) : nullptr;
}

AudioSource::Placement AudioSource::Place() const {
    const AudioListener* listener = AudioListener::Current();
    if (!listener)
        return {};
    const AudioMixer::Group* group = FindGroup();
    const float gain = DecibelsToGain(m_Volume) * (group ? group->Gain() : 1);
    if (m_Range <= 0)
        return {gain, 0};
    // Measured in ranges along the listener's own axes. With a range of 10, a source 5 to the
    // right has pan 0.5 and full gain; at 20 to the right the pan stops at 1 and the gain is
    // halved.
    const Vec3 offset = listener->GetTransform().ToLocal(GetTransform().Position()) / m_Range;
    return {gain / std::max(1.f, Length(offset)), std::clamp(offset.x, -1.f, 1.f)};
}

} // namespace spire
