/*
 * Plays phrases through FluidSynth and returns each as mono samples. An `Orchestra` loads the
 * sound font once and gives each program a channel when a phrase first needs it. `render` turns
 * the notes into sorted start and end events and lets the synthesizer run from one event to the
 * next. Its synthesizer carries over between phrases, so each rendering ends by silencing its
 * channel.
 */
#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>

#include "tools/bake/sound/SoundFont.h"
#include "tools/bake/sound/Synthesis.h"

namespace bake {
namespace {

/// How long the last note may ring on.
constexpr double kRelease = 2;
// The SoundFont convention keeps percussion kits in this bank.
constexpr int kDrumBank = 128;
// One channel per program, so an orchestra can play 32 different ones; selecting a further one
// fails.
constexpr int kChannels = 32;

struct Event {
    std::size_t sample = 0;
    int velocity = 0;  ///< 0 ends the note, and sorts before a start at the same moment.
    int key = 0;

    // Compares the members in the order they are declared, so that order matters. When a key
    // repeats at sample 1000, its end {1000, 0, 60} comes before its new start {1000, 88, 60}; the
    // other way round, the end would stop the new note.
    auto operator<=>(const Event&) const = default;
};

std::vector<Event> eventsOf(const Phrase& phrase) {
    std::vector<Event> events;
    for (const Phrase::Note& note : phrase.notes) {
        events.push_back({samplesIn(note.start), note.velocity, note.key});
        events.push_back({samplesIn(note.start + note.duration), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

struct Orchestra::Player {
    // Declared before `synth`, so it is destroyed after it; the synthesizer uses its settings for
    // as long as it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    int font = FLUID_FAILED;
    /// An instrument's samples stay unpacked for as long as a channel has it selected.
    std::map<int, int> channelOfProgram;

    int channelFor(int program) {
        // The map's size before the insertion is the next free channel: 0 for the first program, 1
        // for the second.
        const auto [entry, isNew] = channelOfProgram.try_emplace(program, std::ssize(channelOfProgram));
        const bool isDrums = program == Phrase::kDrums;
        if (isNew && fluid_synth_program_select(synth.get(), entry->second, font, isDrums ? kDrumBank : 0,
                                                isDrums ? 0 : program) != FLUID_OK) {
            throw std::runtime_error("the sound font lacks an instrument");
        }
        return entry->second;
    }
};

Orchestra::Orchestra() {
    // The library's first start sets up tables that all threads share.
    static std::mutex starting;
    const std::lock_guard lock(starting);
    for (const int level : {FLUID_WARN, FLUID_INFO}) fluid_set_log_function(level, nullptr, nullptr);
    player = std::make_unique<Player>();
    // The settings are read when the synthesizer is created, so they all come before it. Reverb
    // and chorus are off because Mixing.cpp adds its own room.
    fluid_settings_t* settings = player->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings, "synth.midi-channels", kChannels);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
        fluid_settings_setint(settings, off, 0);
    }
    player->synth.reset(new_fluid_synth(settings));
    if (player->synth) player->font = fluid_synth_sfload(player->synth.get(), kSoundFont, 0);
    // `font` starts as failed, so this one check covers both a missing synthesizer and a font that
    // did not load.
    if (player->font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load the sound font ") + kSoundFont);
}

// Defined here, where `Player` is a complete type and can be destroyed.
Orchestra::~Orchestra() = default;

// The phrase must hold at least one note, as the last event sets the length.
Mono Orchestra::render(const Phrase& phrase) {
    fluid_synth_t* synth = player->synth.get();
    const int channel = player->channelFor(phrase.program);
    const std::vector<Event> events = eventsOf(phrase);
    Mono left(events.back().sample + samplesIn(kRelease)), right(left.size());
    std::size_t done = 0;
    // Continues where the last call stopped, and the synthesizer's sounding notes carry on across
    // the calls. Two events at the same sample make this an empty run.
    const auto renderUpTo = [&](std::size_t end) {
        const auto offset = static_cast<int>(done);
        fluid_synth_write_float(synth, static_cast<int>(end - done), left.data(), offset, 1, right.data(), offset, 1);
        done = end;
    };
    for (const Event& event : events) {
        renderUpTo(event.sample);
        // A velocity of 0 ends the note, as in MIDI, so one call serves both kinds of event.
        fluid_synth_noteon(synth, channel, event.key, event.velocity);
    }
    renderUpTo(left.size());
    // Otherwise a note still ringing would be heard at the start of the next phrase on this
    // channel.
    fluid_synth_all_sounds_off(synth, channel);

    const std::size_t fade = samplesIn(kRelease / 2);
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Adds both sides into one and fades over the last second, so a note that rings on does
        // not end in a click: half a second before the end the factor is 0.5.
        left[i] = (left[i] + right[i]) * std::min(1.f, static_cast<float>(left.size() - i) / static_cast<float>(fade));
    }
    return left;
}

}  // namespace bake
