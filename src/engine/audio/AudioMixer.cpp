/*
 * Fills a mixer's groups from an XML element and then serves them by name, so that callers can set
 * and read volumes and sources can find their gain and voice limit. Each lookup walks the list
 * from the front, so the first of two groups with the same name wins.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace spire {
namespace {

const RegisterAsset<AudioMixer> s_AudioMixer;

} // namespace

void AudioMixer::Group::Describe(Fields& fields) {
    fields("name", name);
    fields("volume", volume);
    fields("trim", trim);
    fields("voices", voices);
}

AudioMixer::AudioMixer(const Element& mixer) {
    Fields::Of(*this).Read(mixer);
}

void AudioMixer::Describe(Fields& fields) {
    fields.Records("group", m_Groups);
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const AssetSource& source) {
    return std::make_shared<AudioMixer>(source.Xml());
}

// A volume out of range is pulled to the nearer end: 30 is kept as 20, and the result is still
// true.
bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const auto group = std::ranges::find(m_Groups, name, &Group::name);
    if (group != m_Groups.end())
        group->volume = std::clamp(decibels, kSilent, kFull);
    return group != m_Groups.end();
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const Group* group = FindGroup(name);
    return group ? std::optional(group->volume) : std::nullopt;
}

// The pointer leads into `m_Groups`, so it holds only as long as that vector is not resized.
const AudioMixer::Group* AudioMixer::FindGroup(std::string_view name) const {
    const auto group = std::ranges::find(m_Groups, name, &Group::name);
    return group == m_Groups.end() ? nullptr : &*group;
}

} // namespace spire
