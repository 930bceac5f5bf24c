/*
 * Measures and edits interleaved samples, and encodes them as Ogg Vorbis. The encoder passes
 * blocks of samples through libvorbis, packs the resulting packets into Ogg pages and collects the
 * pages as bytes. Its headers are written on construction; then come any number of `Write` calls
 * and a single `Finish`.
 */
#include "bake/sound/Recording.h"

#include "engine/core/Result.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace spire {
namespace {

constexpr float kQuality = 0.5f;
constexpr size_t kBlockFrames = 4096;
// 54 dB below the peak.
constexpr float kFaint = 0.002f;

class VorbisEncoder {
public:
    explicit VorbisEncoder(int channels) {
        vorbis_info_init(&m_Info);
        if (vorbis_encode_init_vbr(&m_Info, channels, Recording::kRate, kQuality) != 0)
            throw Failure("Vorbis cannot encode {0} channels", channels);
        vorbis_analysis_init(&m_State, &m_Info);
        vorbis_block_init(&m_State, &m_Block);
        // A fixed number, so that equal samples give equal bytes.
        ogg_stream_init(&m_Stream, 1); // the serial number, which encoders usually draw at random
        WriteHeaders();
    }
    // The library's structs point to one another, so a copy would still refer to the members of
    // the first encoder.
    VorbisEncoder(const VorbisEncoder&) = delete;
    ~VorbisEncoder() {
        // Torn down in the reverse order of setup, since the later structs rely on the earlier
        // ones.
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_State);
        vorbis_info_clear(&m_Info);
    }

    // Takes whole frames, and at least one, because 0 frames would end the stream.
    void Write(std::span<const float> samples) {
        const int frames = static_cast<int>(samples.size()) / m_Info.channels;
        float** planes = vorbis_analysis_buffer(&m_State, frames);
        // In stereo, sample 5 goes to plane 1 at position 2.
        for (size_t i = 0; i < samples.size(); ++i)
            planes[i % m_Info.channels][i / m_Info.channels] = samples[i];
        Encode(frames);
    }

    std::string Finish() {
        // 0 frames marks the end and makes the library give out what it still holds back.
        Encode(0);
        TakePages(ogg_stream_flush);
        return std::move(m_Bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_State, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&m_Stream, &header);
        vorbis_comment_clear(&comment);
        // Flushed so that the audio begins on a fresh page, as the Ogg Vorbis format demands.
        TakePages(ogg_stream_flush);
    }

    void Encode(int frames) {
        vorbis_analysis_wrote(&m_State, frames);
        // The library gathers samples until it has a full block, so one call may yield several
        // blocks or none.
        while (vorbis_analysis_blockout(&m_State, &m_Block) == 1) {
            // No packet is asked for here, as it comes out of the bitrate management below.
            vorbis_analysis(&m_Block, nullptr);
            vorbis_bitrate_addblock(&m_Block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_State, &packet);)
                ogg_stream_packetin(&m_Stream, &packet);
        }
        TakePages(ogg_stream_pageout);
    }

    // `next` decides which pages come out: `ogg_stream_pageout` holds back a page until it is
    // filled enough, `ogg_stream_flush` gives out the rest at once.
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&m_Stream, &page);) {
            m_Bytes.append(page.header, page.header + page.header_len);
            m_Bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_Info;
    vorbis_dsp_state m_State;
    vorbis_block m_Block;
    ogg_stream_state m_Stream;
    std::string m_Bytes;
};

} // namespace

size_t Recording::FramesIn(double seconds) {
    // Rounded, so that 1.9999999 seconds still give 88200 frames.
    return static_cast<size_t>(std::llround(seconds * kRate));
}

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Needs a recording that is not silent, since the gain divides by its peak.
void Recording::Normalise(float peak) {
    const float gain = peak / Peak();
    for (float& sample : samples)
        sample *= gain;
}

// `frames` must be above 0. With 3 stereo frames, sample 7 is added to sample 1, still on the
// right; a tail longer than the loop wraps round repeatedly. A shorter recording is filled up with
// silence.
void Recording::FoldIntoLoop(size_t frames) {
    const size_t length = frames * channels;
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

// Removes whole frames, and only where every channel is faint. The limit follows the recording's
// own peak, so its loudness doesn't matter. In full silence the limit is 0 and nothing goes.
void Recording::TrimTail() {
    const float faint = Peak() * kFaint;
    while (!samples.empty() && std::ranges::all_of(std::span(samples).last(channels),
                                                   [faint](float sample) { return std::abs(sample) < faint; }))
        samples.resize(samples.size() - channels);
}

std::string Recording::ToOggVorbis() const {
    VorbisEncoder encoder(channels);
    for (std::span rest(samples); !rest.empty();) {
        // A multiple of `channels`, so no block splits a frame.
        const size_t count = std::min(rest.size(), kBlockFrames * channels);
        encoder.Write(rest.first(count));
        rest = rest.subspan(count);
    }
    return encoder.Finish();
}

} // namespace spire
