/*
 * Keeps a sound as encoded bytes, checks its headers once on construction and decodes it whole on
 * request. The constructor and Decode each open a decoder of their own over the same bytes, so no
 * decoding state is kept between calls.
 */
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace spire {
namespace {

const RegisterAsset<AudioClip> s_AudioClip;

// Ten minutes; a damaged length must not ask for gigabytes.
constexpr size_t kMaxFrames = 10 * 60 * 48'000;

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

Decoder OpenDecoder(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The decoder reads from the bytes without copying them, so they must outlive it. It is null
    // when they cannot be opened.
    return {stb_vorbis_open_memory(data, static_cast<int>(bytes.size()), nullptr, nullptr), stb_vorbis_close};
}

} // namespace

AudioClip::AudioClip(std::string bytes) : m_Bytes(std::move(bytes)) {
    const Decoder decoder = OpenDecoder(m_Bytes);
    if (!decoder)
        throw Failure("the sound is not Ogg Vorbis");
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    m_Channels = info.channels;
    m_SampleRate = static_cast<int>(info.sample_rate);
    m_Frames = stb_vorbis_stream_length_in_samples(decoder.get());
    // The library reports a length of 0 when it cannot find one.
    if (m_Channels > 2 || m_SampleRate <= 0 || m_Frames == 0 || m_Frames > kMaxFrames)
        throw Failure("a sound of {0} channels and {1} samples cannot be played", m_Channels, m_Frames);
}

std::shared_ptr<AudioClip> AudioClip::Load(const AssetSource& source) {
    return std::make_shared<AudioClip>(std::string(source.bytes));
}

std::vector<int16_t> AudioClip::Decode() const {
    // Starts as zeros, so whatever the decoder does not fill stays silent.
    std::vector<int16_t> samples(m_Frames * m_Channels);
    // The last argument counts single samples over all channels, not frames.
    stb_vorbis_get_samples_short_interleaved(OpenDecoder(m_Bytes).get(), m_Channels, samples.data(),
                                             static_cast<int>(samples.size()));
    return samples;
}

} // namespace spire
