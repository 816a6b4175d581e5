/*
 * Mixes a score into finished stereo sound. Sweeps and phrases are rendered as mono voices,
 * brought to a common loudness and panned into the mix; each side then gets its rumble cut and its
 * room echo. A loop has its tail folded back to the start, while any other sound is trimmed and
 * faded. The overall level is set once the echo and the fold have had their effect on it.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "tools/bake/sound/Synthesis.h"

namespace bake {
namespace {

/// The stretches over which a voice's loudness and a whole sound's are judged.
constexpr double kVoiceWindow = 0.03;
constexpr double kSoundWindow = 0.1;
/// Leaves room for the encoder's overshoot, and for several sounds at once.
constexpr float kHighestPeak = 0.6f;
constexpr double kRoomTail = 2;
// Compared with both sides' magnitudes added together, after the level is set; about -56 dB of
// full scale.
constexpr float kInaudible = 0.0015f;

// Dividing by the voice's own loudest level makes `gain` mean the same for a quiet instrument as
// for a loud one.
void addVoice(Stereo& mix, const Mono& samples, const Voice& voice) {
    const double level = loudestLevel(samples, kVoiceWindow);
    if (level <= 0) throw std::runtime_error("a voice is silent; is a note outside its instrument's range?");
    // Equal-power panning: -1 gives the left side all, 1 the right, and 0 gives each cos 45° =
    // 0.707, so the power stays the same across the range.
    const double angle = (std::clamp(voice.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const std::size_t start = samplesIn(voice.start);
    for (std::size_t side = 0; side < mix.size(); ++side) {
        const auto gain = static_cast<float>(voice.gain / level * (side == 0 ? std::cos(angle) : std::sin(angle)));
        // Only ever grows the side, filling with silence, so a voice that ends early cuts nothing
        // off.
        mix[side].resize(std::max(mix[side].size(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) mix[side][start + i] += samples[i] * gain;
    }
}

/// Takes out rumble and offset, which no small speaker plays.
void cutRumble(Mono& samples) {
    constexpr float kFollow = 2 * std::numbers::pi_v<float> * 35 / kSampleRate;
    float slow = 0;
    // `slow` is updated first and then subtracted: it follows what lies below about 35 Hz, and the
    // rest remains.
    for (float& sample : samples) sample -= slow += (sample - slow) * kFollow;
}

/// A small bright room: damped echoes side by side, smeared by all-pass filters. `stretch` makes the two ears differ.
void addRoom(Mono& samples, double amount, double stretch) {
    constexpr double kEchoes[] = {0.0253, 0.0297, 0.0331, 0.0371, 0.0411, 0.0437};
    constexpr double kSmears[] = {0.0121, 0.0077, 0.0047};
    constexpr double kSecondsToSilence = 1.3;
    Mono wet(samples.size());
    for (const double seconds : kEchoes) {
        Mono line(samplesIn(seconds * stretch));
        // Chosen so that each echo loses 60 dB in 1.3 seconds whatever its delay: the 0.0253
        // second line keeps 0.874 of itself per round.
        const auto feedback = static_cast<float>(std::pow(0.001, seconds / kSecondsToSilence));
        float damped = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The line is a ring: this slot still holds what was stored one delay ago, so it must
            // be read before it is overwritten below.
            float& echo = line[i % line.size()];
            wet[i] += echo;
            // Smoothing inside the feedback makes high tones die away sooner than low ones with
            // each round.
            damped += (echo - damped) * 0.6f;
            echo = samples[i] + damped * feedback;
        }
    }
    for (const double seconds : kSmears) {
        // Divided here but multiplied above, so a stretched ear has longer echoes and shorter
        // smears.
        Mono line(samplesIn(seconds / stretch));
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& delayed = line[i % line.size()];
            const float fed = wet[i] + delayed * 0.6f;
            wet[i] = delayed - fed * 0.6f;
            delayed = fed;
        }
    }
    const auto gain = static_cast<float>(amount / std::sqrt(std::size(kEchoes) * 2.0));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * gain;
}

/// What rings on past the end sounds at the start, as it will when the loop comes round.
void closeLoop(Mono& samples, std::size_t length) {
    // With a length of 100, sample 230 lands on 30, so even a tail longer than the loop is folded
    // in whole. `length` must not be 0.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void setLevel(Stereo& mix, double decibels) {
    double level = 0;
    float peak = 0;
    for (const Mono& side : mix) {
        level = std::max(level, loudestLevel(side, kSoundWindow));
        for (const float sample : side) peak = std::max(peak, std::abs(sample));
    }
    if (level <= 0) throw std::runtime_error("the sound comes out silent");
    // The wanted loudness yields to the peak limit. At -20 dB, a level of 0.25 asks for a gain of
    // 0.4, but a peak of 2 allows only 0.3. Both sides share the one gain, which keeps the
    // panning.
    const float gain = std::min(static_cast<float>(std::pow(10, decibels / 20) / level), kHighestPeak / peak);
    for (Mono& side : mix) {
        for (float& sample : side) sample *= gain;
    }
}

void fadeOut(Stereo& mix, double maxSeconds) {
    std::size_t length = std::min(mix[0].size(), samplesIn(maxSeconds));
    while (length > 1 && std::abs(mix[0][length - 1]) + std::abs(mix[1][length - 1]) < kInaudible) --length;
    // The last quarter fades in a straight line: of 1000 samples, number 749 is still at full
    // strength, 874 at half and 999 at zero.
    const auto fade = static_cast<float>(length) / 4;
    for (Mono& side : mix) {
        side.resize(length);
        for (std::size_t i = 0; i < length; ++i) side[i] *= std::min(1.f, static_cast<float>(length - 1 - i) / fade);
    }
}

}  // namespace

// A running sum of squares over the window, whose highest value gives the loudest RMS. The sum is
// divided by the full window even when the sound is shorter, so a very short one counts as
// quieter.
double loudestLevel(std::span<const float> samples, double seconds) {
    const std::size_t window = samplesIn(seconds);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) energy -= static_cast<double>(samples[i - window]) * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

Stereo renderScore(const Score& score) {
    Stereo mix;
    unsigned seed = 0;
    // Each sweep gets its own seed, and the same one on every run.
    for (const Sweep& sweep : score.sweeps) addVoice(mix, renderSweep(sweep, ++seed), sweep);
    if (!score.phrases.empty()) {
        // Built only when there are phrases, as it has to load the sound font.
        Orchestra orchestra;
        for (const Phrase& phrase : score.phrases) addVoice(mix, orchestra.render(phrase), phrase);
    }
    const bool loops = score.loopSeconds > 0;
    for (Mono& side : mix) {
        // The echo needs this silence to ring out in, so it is added before the room and folded or
        // trimmed after it.
        side.resize(side.size() + samplesIn(kRoomTail));
        cutRumble(side);
        addRoom(side, score.room, &side == &mix[0] ? 1 : 1.07);
        if (loops) closeLoop(side, samplesIn(score.loopSeconds));
    }
    setLevel(mix, score.level);
    if (!loops) fadeOut(mix, score.maxSeconds);
    return mix;
}

}  // namespace bake
