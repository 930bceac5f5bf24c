// A <sound> or a <music> becomes a clip, and a template of the same name whose `AudioSource` plays it.
#include "bake/Cooker.h"
#include "bake/sound/Orchestra.h"
#include "bake/sound/SoundLayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace spire {
namespace {

constexpr char kSource[] = "AudioSource";
constexpr float kDefaultPeak = -12;
// Encoding can overshoot by about this much.
constexpr float kHighestPeak = -1;
// An echo feeds itself, so the recording grows by this many delays to let it die away. At the
// greatest strength, 0.5, the eighth repeat is down to 0.5^8, about 0.004 of the original.
constexpr int kEchoes = 8;

// The element without its <AudioSource>. Besides "name" and "peak" it may have only the attributes in `own`.
Element BodyOf(const Element& element, std::initializer_list<std::string_view> own) {
    for (const auto& [name, value] : element.attributes) {
        if (name != "name" && name != "peak" && std::ranges::find(own, name) == own.end())
            throw element.Error("has no attribute \"{0}\"", name);
    }
    Element body = element;
    // Dropped from a copy only, so `AddClip` can still find it in the caller's element.
    std::erase_if(body.children, [](const Element& child) { return child.name == kSource; });
    return body;
}

// A loop lasts exactly `loopSeconds`; anything else for as long as it can be heard.
void AddClip(const Element& element, Recording recording, double loopSeconds, BundleBuilder& bundle) {
    const Element* given = element.FindChild(kSource);
    Element source = given ? *given : Element{.name = kSource, .where = element.where};
    // A <sound> without "length" arrives with 0 seconds, so asking it to loop ends in the error
    // below. Music brings the length of its bars.
    if (!ReadAttribute(source, "loop", false))
        recording.TrimTail();
    else if (loopSeconds >= 0.01 && loopSeconds <= 600)
        recording.FoldIntoLoop(Recording::FramesIn(loopSeconds));
    else
        throw element.Error("a loop needs a length from 0.01 to 600 seconds");

    const float peak = ReadAttribute(element, "peak", kDefaultPeak);
    // No gain can lift silence to a peak, so this has to stand before `Normalise`. Both follow the
    // trimming or folding, so that the samples measured and scaled are the ones encoded.
    if (peak > kHighestPeak || recording.Peak() == 0)
        throw element.Error("must not be silent, nor peak above {0} dB", kHighestPeak);
    recording.Normalise(DecibelsToGain(peak));

    const std::string name = bundle.NameOf(element);
    source.Set("clip", "@:" + name);
    bundle.Add(element, name, AudioClip::kKind, recording.ToOggVorbis());
    bundle.AddXml({"node", {{"name", name}}, {source}, {}, element.where}, name, Template::kKind);
}

void AddEcho(const Element& sound, Recording& recording) {
    const Vec2 echo = ReadAttribute(sound, "echo", Vec2());
    if (echo.x < 0 || echo.x > 1 || echo.y < 0 || echo.y > 0.5f)
        throw sound.Error("an echo is a delay of up to 1 second and a strength of up to 0.5");
    const size_t delay = Recording::FramesIn(echo.x);
    recording.samples.resize(recording.samples.size() + kEchoes * delay);
    // Reads samples that this loop has already changed, which makes each repeat echo in turn:
    // "0.25 0.5" sounds again after 0.25, 0.5 and 0.75 seconds, at 0.5, 0.25 and 0.125 of the
    // strength. Without the attribute the strength is 0 and nothing is added.
    for (size_t i = delay; i < recording.samples.size(); ++i)
        recording.samples[i] += echo.y * recording.samples[i - delay];
}

void CookSound(const Element& sound, BundleBuilder& bundle) {
    Recording recording;
    uint64_t noiseSeed = 0;
    for (const Element& layer : BodyOf(sound, {"echo", "length"}).children) {
        if (layer.name != "layer")
            throw layer.Error("a sound holds an <AudioSource> and its <layer>s");
        // Seeds count up from 1, so no two layers of a sound share one. A layer inserted before
        // others changes the seeds of those after it.
        SoundLayer(layer).MixInto(recording, ++noiseSeed);
    }
    AddEcho(sound, recording);
    AddClip(sound, std::move(recording), ReadAttribute(sound, "length", 0.0), bundle);
}

void CookMusic(const Element& music, BundleBuilder& bundle) {
    const Score score = Score::Read(BodyOf(music, {"tempo", "beats"}));
    AddClip(music, Perform(score), score.Seconds(), bundle);
}

void CookMixer(const Element& source, BundleBuilder& bundle) {
    Element mixer = source;
    // The name is asked of `source` below, since this copy has lost it.
    mixer.Erase("name");
    bundle.AddXml(mixer, bundle.NameOf(source), AudioMixer::kKind);
}

const RegisterCooker s_Sound("sound", CookSound);
const RegisterCooker s_Music("music", CookMusic);
const RegisterCooker s_Mixer("mixer", CookMixer);

} // namespace
} // namespace spire
