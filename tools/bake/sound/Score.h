// A piece of music as notes in time, read from the text of its parts. docs/sound.md has the notation.
#pragma once

#include "engine/io/Element.h"

namespace spire {

struct Score {
    struct Note {
        double start = 0; // in bars
        double length = 0;
        int key = 0;
        int velocity = 0;
    };

    struct Part {
        std::string instrument;
        float level = 0; // decibels, 0 at most
        float pan = 0;
        float reverb = 0.3f;
        std::vector<Note> notes;
        std::string where;
    };

    int bars = 0;
    double secondsPerBar = 0;
    std::vector<Part> parts;

    // Reads "tempo", "beats", the <chords> and the <part>s. Throws a `Failure` that names file, line and bar.
    static Score Read(const Element& music);

    double Seconds() const { return bars * secondsPerBar; }
};

} // namespace spire
