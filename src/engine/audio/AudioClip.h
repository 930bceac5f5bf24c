// A recording in Ogg Vorbis. It stays encoded until someone is to hear it.
#pragma once

#include "engine/io/Asset.h"

namespace spire {

class AudioClip : public Asset {
public:
    static constexpr std::string_view kKind = "ogg";
    static constexpr bool kStandsAlone = true;

    // Reads only the headers. Throws a `Failure` unless they describe mono or stereo sound of a sensible length.
    explicit AudioClip(std::string bytes);

    static std::shared_ptr<AudioClip> Load(const AssetSource& source);

    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    double Seconds() const { return static_cast<double>(m_Frames) / m_SampleRate; }

    // Interleaved samples; what is damaged is silence. Safe on any thread.
    std::vector<int16_t> Decode() const;

private:
    std::string m_Bytes;
    int m_Channels = 0;
    int m_SampleRate = 0;
    size_t m_Frames = 0;
};

} // namespace spire
