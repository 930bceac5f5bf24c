/*
 * Turns decoded clips into OpenAL buffers and plays each start through a source of its own. A clip
 * has to pass `Prepare` before `Start` may use it, and both expect an open device. The `Voice`
 * that `Start` returns steers its source until the voice is destroyed; the source then waits in
 * `m_Released`, plays out, and is deleted by a later `Start` or with the output.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/Engine.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace spire {
namespace {

// Decoding this much takes about as long as a frame can spare.
constexpr double kLongClipSeconds = 3;

// Deletes the source if it has played to its end.
bool DeleteIfStopped(ALuint source) {
    // This value stands if the query fails, so a source that cannot be read leaves the list as
    // well.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED)
        alDeleteSources(1, &source);
    return state == AL_STOPPED;
}

} // namespace

struct AudioOutput::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

    // Takes over `opened`. Null when that is null or of no use.
    static std::unique_ptr<Device> Start(ALCdevice* opened, std::vector<ALCint> attributes) {
        auto device = std::make_unique<Device>();
        device->handle.reset(opened);
        // The library reads pairs up to a closing 0, so the caller's attributes must come without
        // one.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        if (opened)
            device->context.reset(alcCreateContext(opened, attributes.data()));
        // On failure the half-built device goes out of scope here, which also closes the handle it
        // took over.
        if (!device->context || !alcMakeContextCurrent(device->context.get()))
            return nullptr;
        return device;
    }

    // Lets go of the context before the members are destroyed. Those go in reverse order, the
    // context first and then the device it was made on, so their declarations must not be swapped.
    ~Device() { alcMakeContextCurrent(nullptr); }
};

Voice::~Voice() {
    // Not stopped, which would click: the mixer glides to a new gain.
    if (!m_RingsOut)
        alSourcef(m_Source, AL_GAIN, 0);
    // A looping source would never reach its end, and so would never be deleted from `m_Released`.
    alSourcei(m_Source, AL_LOOPING, AL_FALSE);
    AudioOutput::GetInstance().m_Released.push_back(m_Source);
}

void Voice::Place(float gain, float pan) const {
    // On an arc in front of the listener that stops short of the sides, so that no sound is ever in one ear only.
    constexpr float kWidestRadians = 0.45f;
    alSourcef(m_Source, AL_GAIN, gain);
    // The point is at distance 1 for any pan, so moving it does not change the loudness. Pan 0
    // gives (0, 0, -1), straight ahead; pan 1 gives about (0.43, 0, -0.90).
    alSource3f(m_Source, AL_POSITION, std::sin(pan * kWidestRadians), 0, -std::cos(pan * kWidestRadians));
}

AudioOutput::AudioOutput() {
    if (Engine::Current().IsHeadless())
        return;
    m_Device = Device::Start(alcOpenDevice(nullptr), {});
    if (!m_Device)
        Log::Warning("there is no sound device, so the game is silent");
}

AudioOutput::~AudioOutput() {
    if (!IsOpen())
        return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    alDeleteSources(static_cast<ALsizei>(m_Released.size()), m_Released.data());
    for (const auto& [clip, buffer] : m_Buffers)
        alDeleteBuffers(1, &buffer);
}

Status AudioOutput::OpenLoopback() {
    if (!IsOpen()) {
        // Or the library would call on the machine's sound servers as it starts.
        setenv("ALSOFT_DRIVERS", "null", 1);
        m_Device = Device::Start(alcLoopbackOpenDeviceSOFT(nullptr),
                                 {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY, kLoopbackRate});
    }
    return IsOpen() ? Status() : Failure("the sound library has no loopback device");
}

std::vector<float> AudioOutput::Listen(double seconds) {
    // Half a second is 22050 frames, and so 44100 floats. Without a device they stay 0, so the
    // caller gets silence of the length it asked for.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    std::vector<float> mix(2 * frames);
    if (IsOpen())
        alcRenderSamplesSOFT(m_Device->handle.get(), mix.data(), frames);
    return mix;
}

bool AudioOutput::Prepare(const std::shared_ptr<AudioClip>& clip) {
    // The new entry holds 0, which marks the clip as taken: later calls find it and do not decode
    // again, they just report whether the buffer has arrived.
    const auto [entry, isNew] = m_Buffers.try_emplace(clip);
    if (isNew && clip->Seconds() < kLongClipSeconds) {
        Upload(clip, clip->Decode());
    } else if (isNew) {
        // Shared by the two callbacks, since the samples must outlive this call and pass from the
        // decoding to the upload.
        const auto samples = std::make_shared<std::vector<int16_t>>();
        Jobs::Run([clip, samples] { *samples = clip->Decode(); },
                  Guarded(m_Lifetime, [this, clip, samples] { Upload(clip, *samples); }));
    }
    return entry->second != 0;
}

void AudioOutput::Upload(const std::shared_ptr<AudioClip>& clip, const std::vector<int16_t>& samples) {
    // A reference into the map, so that generating the buffer fills in the entry `Prepare` looks
    // at.
    ALuint& buffer = m_Buffers[clip];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->SampleRate());
}

std::unique_ptr<Voice> AudioOutput::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float pitch, float gain,
                                          float pan) {
    // Finished sources are deleted first, so that their places are free for the one requested
    // next.
    std::erase_if(m_Released, DeleteIfStopped);
    ALuint source = 0;
    alGenSources(1, &source);
    // When no source can be generated the 0 stays, and 0 is not a source.
    if (!alIsSource(source))
        return nullptr;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(m_Buffers.at(clip)));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(source, AL_LOOPING, loop);
    alSourcef(source, AL_PITCH, pitch);
    auto voice = std::make_unique<Voice>(source);
    // Set before playing starts, or the first samples would sound at the default gain and place.
    voice->Place(gain, pan);
    alSourcePlay(source);
    return voice;
}

} // namespace spire
