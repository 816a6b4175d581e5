#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/bake/sound/Score.h"

// All of these throw `std::invalid_argument` for a word that they cannot read.

namespace bake {

/// The MIDI key of a note such as C4, F#5 or Bb3, or of a drum's name.
int keyOf(std::string_view note);
/// The frequency of a note, or of a plain number of hertz.
double hertzOf(std::string_view pitch);
/// The program of an instrument's name.
int programOf(std::string_view instrument);

/// How to read a line of notes.
struct Articulation {
    double step = 1;   ///< The seconds of a plain note.
    double bar = 4;    ///< The seconds between bar lines.
    double hold = 1;   ///< The share of its length for which a note is held.
    double swing = 0;  ///< The share of a step by which every second step comes late.
    int shift = 0;     ///< Semitones.
};

/// Appends words such as `C5`, `C4+E4*2`, `G5!`, `-` and `|` to a phrase, from `start`, and returns where they end.
double appendNotes(Phrase& phrase, std::span<const std::string> words, const Articulation& how, double start);

}  // namespace bake
