/*
 * Reads the words of a score's notation: note and drum names into MIDI keys, pitches into hertz,
 * instruments into program numbers, and lines of notes into timed entries of a `Phrase`.
 * `appendNotes` counts time in steps and turns it into seconds only as it stores a note. It
 * returns the end of the line, so a caller can start the next one there.
 */
#include "tools/bake/sound/Notation.h"

#include <cctype>
#include <cmath>
#include <optional>

namespace bake {
namespace {

using Entry = std::pair<std::string_view, int>;

// General MIDI programs counted from 0. Drums have no such program and carry the marker
// `Phrase::kDrums` instead.
constexpr Entry kInstruments[] = {{"piano", 0},     {"keys", 4},        {"celesta", 8},     {"glockenspiel", 9},
                                  {"musicbox", 10}, {"vibraphone", 11}, {"marimba", 12},    {"xylophone", 13},
                                  {"guitar", 24},   {"bass", 32},       {"pizzicato", 45},  {"harp", 46},
                                  {"timpani", 47},  {"strings", 48},    {"trumpet", 56},    {"trombone", 57},
                                  {"muted", 59},    {"brass", 61},      {"bassoon", 70},    {"clarinet", 71},
                                  {"flute", 73},    {"kalimba", 108},   {"steeldrum", 114}, {"drums", Phrase::kDrums}};

// General MIDI percussion keys: on a drum channel the key picks the drum rather than a pitch.
constexpr Entry kDrums[] = {{"kick", 36},  {"rim", 37},        {"snare", 38},   {"clap", 39},  {"hat", 42},
                            {"crash", 49}, {"tambourine", 54}, {"bongo", 60},   {"conga", 63}, {"shaker", 70},
                            {"block", 76}, {"lowblock", 77},   {"triangle", 81}};

constexpr int kPlain = 88, kAccented = 108, kSoft = 64;

std::optional<int> lookUp(std::span<const Entry> table, std::string_view name) {
    for (const auto& [entryName, value] : table) {
        if (entryName == name) return value;
    }
    return std::nullopt;
}

/// Takes a closing `!` or `?` off a word.
int takeVelocity(std::string_view& word) {
    if (!word.ends_with('!') && !word.ends_with('?')) return kPlain;
    const int velocity = word.back() == '!' ? kAccented : kSoft;
    word.remove_suffix(1);
    return velocity;
}

}  // namespace

int keyOf(std::string_view note) {
    if (const auto drum = lookUp(kDrums, note)) return *drum;
    // A letter's place in this string is its distance from C in semitones: E is at 4, F at 5, B at
    // 11.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t degree = note.size() < 2 || note.size() > 3 ? std::string_view::npos : kScale.find(note[0]);
    const bool isAltered = note.size() == 3;
    if (degree == std::string_view::npos || !std::isdigit(static_cast<unsigned char>(note.back())) ||
        (isAltered && note[1] != '#' && note[1] != 'b')) {
        throw std::invalid_argument("'" + std::string(note) + "' is not a note");
    }
    const int accidental = !isAltered ? 0 : note[1] == '#' ? 1 : -1;
    // Octave 4 starts at key 60. F#5 gives 12 * 6 + 5 + 1 = 78, and Bb3 gives 12 * 4 + 11 - 1 =
    // 58. The octave is a single digit, so keys below C0 cannot be written.
    return 12 * (note.back() - '0' + 1) + static_cast<int>(degree) + accidental;
}

double hertzOf(std::string_view pitch) {
    const bool isNote = !pitch.empty() && std::isalpha(static_cast<unsigned char>(pitch[0]));
    // Key 69 is A4 at 440 Hz, and 12 keys double the frequency: A5, key 81, gives 880.
    const double hertz = isNote ? 440 * std::exp2((keyOf(pitch) - 69) / 12.0) : parseNumber(pitch);
    if (hertz < 10 || hertz > 16000) throw std::invalid_argument("a pitch lies between 10 and 16000 Hz");
    return hertz;
}

int programOf(std::string_view instrument) {
    if (const auto program = lookUp(kInstruments, instrument)) return *program;
    throw std::invalid_argument("unknown instrument '" + std::string(instrument) + "'");
}

// Steps count from 0 in each call, so bar lines are checked against the start of this line, not of
// the phrase. Notes read before a bad word stay in the phrase when it throws.
double appendNotes(Phrase& phrase, std::span<const std::string> words, const Articulation& how, double start) {
    double steps = 0;
    for (std::string_view word : words) {
        if (word == "|") {
            // `remainder` measures to the nearest bar line on either side, so a sum of fractions
            // that falls a hair short still passes.
            if (std::abs(std::remainder(steps * how.step, how.bar)) > 1e-3) {
                throw std::invalid_argument("a bar line stands inside a bar, after " + formatNumber(steps) + " steps");
            }
            continue;
        }
        // The mark closes the whole word, as in `C4*2!`, so it has to go before the length is
        // parsed.
        const int velocity = takeVelocity(word);
        const std::size_t star = word.find('*');
        const double length = star == std::string_view::npos ? 1 : parseNumber(word.substr(star + 1));
        // Only a note that starts on an odd whole step swings; one at 1.5 does not.
        const bool isOffBeat = std::abs(std::fmod(steps, 2) - 1) < 1e-6;
        const double delay = isOffBeat ? how.swing : 0;
        for (const std::string& note : splitList(word.substr(0, star), '+')) {
            if (note == "-") continue;
            // A late note still ends on time. At step 1 with steps of 0.25 seconds and a swing of
            // 0.2, it starts at 0.3 instead of 0.25 and lasts 0.2 instead of 0.25, so both end at
            // 0.5 when fully held.
            phrase.notes.push_back({start + (steps + delay) * how.step, (length - delay) * how.step * how.hold,
                                    keyOf(note) + how.shift, velocity});
        }
        // Added once per word, so the notes of a chord start together, and a rest takes up time
        // without adding a note.
        steps += length;
    }
    return start + steps * how.step;
}

}  // namespace bake
