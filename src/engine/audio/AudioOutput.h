// Where sound goes: the machine's device, a test's ear, or nowhere.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Guard.h"
#include "engine/core/Statics.h"

#include <map>

namespace spire {

// One playing of a clip on the output. Destroying it fades it out at once.
class Voice {
public:
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    explicit Voice(uint32_t source) : m_Source(source) {}
    ~Voice();

    // `pan` runs from -1 at the left to 1 at the right, and moves only mono clips.
    void Place(float gain, float pan) const;
    // The device runs a little behind the engine's clock, so a clip that is over by that clock is left to ring out.
    void LetRingOut() { m_RingsOut = true; }

private:
    uint32_t m_Source;
    bool m_RingsOut = false;
};

// Opened on first use, and never in a headless run. A limiter guards the sum of all voices against clipping.
class AudioOutput : public Singleton<AudioOutput> {
public:
    static constexpr int kLoopbackRate = 44'100;

    AudioOutput();
    ~AudioOutput();

    bool IsOpen() const { return m_Device != nullptr; }

    // For a headless run: from now on the mix is made, but only as `Listen` asks for it.
    Status OpenLoopback();
    // The next stretch of the mix, left and right in turn. Full scale is 1.
    std::vector<float> Listen(double seconds);

    // Whether the clip is ready to start. A short one is decoded now, a long one on a worker.
    bool Prepare(const std::shared_ptr<AudioClip>& clip);
    // The clip must be ready. Null when the device has no voice left.
    std::unique_ptr<Voice> Start(const std::shared_ptr<AudioClip>& clip, bool loop, float pitch, float gain, float pan);

private:
    friend class Voice;
    struct Device;

    void Upload(const std::shared_ptr<AudioClip>& clip, const std::vector<int16_t>& samples);

    std::unique_ptr<Device> m_Device;
    // 0 while the clip is being decoded.
    std::map<std::shared_ptr<AudioClip>, uint32_t> m_Buffers;
    // Sources that their voices have let go of, until they have played to their end.
    std::vector<uint32_t> m_Released;
    Lifetime m_Lifetime;
};

} // namespace spire
