#pragma once

#include <string>
#include <vector>

#include "tools/bake/source/Recipes.h"

namespace bake {

/// What all voices have in common. Times are in seconds.
struct Voice {
    double start = 0;
    double gain = 1;
    double pan = 0;  ///< From -1 (left) to 1 (right).
};

/// A tone or a band of noise that glides through some frequencies while it swells and dies away.
struct Sweep : Voice {
    enum class Wave { Sine, Triangle, Saw, Noise };

    Wave wave = Wave::Sine;
    double duration = 0;
    std::vector<double> hertz;
    double attack = 0;
    double decay = 0;        ///< How many times it falls by e over its duration.
    double sharpness = 0;    ///< Of noise: the quality of its band.
    double grains = 0;       ///< Of noise: clicks a second in place of a steady hiss.
    double ringRatio = 0;    ///< Of a tone: the frequency that modulates it, as a multiple of its own,
    double ringDepth = 0;    ///< and how strongly at first.
    double wobbleRate = 0;   ///< A vibrato of a tone, or a flutter of noise, in hertz,
    double wobbleDepth = 0;  ///< and its depth: semitones for a tone, from 0 to 1 for noise.
};

/// A line of notes for one instrument of the sound font.
struct Phrase : Voice {
    static constexpr int kDrums = 128;

    struct Note {
        double start = 0;  ///< From the start of the phrase.
        double duration = 0;
        int key = 0;
        int velocity = 0;
    };

    int program = 0;  ///< General MIDI, or kDrums.
    std::vector<Note> notes;
};

/// A sound with all recipes, loops and arithmetic worked out.
struct Score {
    double level = 0;        ///< Of its loudest moment, in decibels below full scale.
    double room = 0;         ///< How much reverberation is added.
    double loopSeconds = 0;  ///< 0 unless it loops.
    double maxSeconds = 0;   ///< Where a sound that does not loop has faded out at the latest.
    std::vector<Sweep> sweeps;
    std::vector<Phrase> phrases;

    /// A text that differs whenever the sound would.
    std::string key() const;
};

/// Works out a `sound` statement; docs/sound.md describes it. Throws `SourceError`.
Score readScore(const Statement& sound, const Scope& scope, const Recipes& recipes);

}  // namespace bake
