// A named motion: keyed values of the objects below an animator, and events along the way.
#pragma once

#include "engine/animation/Animatable.h"
#include "engine/animation/Keys.h"

#include <algorithm>

namespace spire {

struct AnimationClip {
    struct Track {
        // From the animator's object; empty is that object.
        std::string node;
        AnimatedProperty property = AnimatedProperty::Position;
        Keys keys;

        void Describe(Fields& fields) {
            fields("node", node);
            fields("property", property);
            fields("keys", keys);
        }
    };

    struct Event {
        float time = 0;
        std::string key;

        void Describe(Fields& fields) {
            fields("time", time);
            fields("key", key);
        }
    };

    std::string name;
    // The clip lasts this long, or until its last key or event if that is later.
    float length = 0;
    bool loop = false;
    // The clip that follows it, unless it loops.
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;

    float Length() const {
        float end = length;
        for (const Track& track : tracks)
            end = std::max(end, track.keys.EndTime());
        for (const Event& event : events)
            end = std::max(end, event.time);
        return end;
    }

    void Describe(Fields& fields) {
        fields("name", name);
        fields("length", length);
        fields("loop", loop);
        fields("next", next);
        fields.Records("track", tracks);
        fields.Records("event", events);
    }
};

} // namespace spire
