// The groups that sources play through. Each exposes its volume, in decibels, under its name.
#pragma once

#include "engine/io/Asset.h"

#include <cmath>

namespace spire {

class Fields;

inline float DecibelsToGain(float decibels) {
    return std::pow(10.f, decibels / 20);
}

class AudioMixer : public Asset {
public:
    static constexpr std::string_view kKind = "mixer";

    // The ends of a group's volume. At the top a source plays as loud as it was recorded, less the group's trim.
    static constexpr float kSilent = -80;
    static constexpr float kFull = 20;

    struct Group {
        std::string name;
        float volume = kFull;
        float trim = 0;
        // How many of its sources are heard at once.
        int voices = 16;

        void Describe(Fields& fields);
        float Gain() const { return volume <= kSilent ? 0 : DecibelsToGain(volume - kFull + trim); }
    };

    // Throws a `Failure` that names file and line.
    explicit AudioMixer(const Element& mixer);

    static std::shared_ptr<AudioMixer> Load(const AssetSource& source);

    // Keeps within `kSilent` and `kFull`. False when nothing is exposed under that name.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;

    const Group* FindGroup(std::string_view name) const;

    void Describe(Fields& fields);

private:
    std::vector<Group> m_Groups;
};

} // namespace spire
