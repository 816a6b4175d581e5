/*
 * Renders one sweep to mono samples. The render template asks a source, Tone or Noise, for each
 * sample and multiplies it by the envelope; both sources take their gliding frequency from
 * hertzAt. A source carries its phase or filter state from one sample to the next, so next must be
 * called once per sample, in order, and each sweep needs a fresh source.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/bake/sound/Synthesis.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr int kHarmonics = 12;
constexpr double kHighestHarmonic = 12000;

/// Glides evenly in pitch, not in frequency.
double hertzAt(const Sweep& sweep, double progress) {
    // With 100, 200 and 400 Hz, progress 0.25 gives place 0.5, halfway from 100 to 200 in pitch,
    // or about 141 Hz. A single frequency stays constant, since both indices are then 0.
    const double place = progress * static_cast<double>(sweep.hertz.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    const std::size_t to = std::min(from + 1, sweep.hertz.size() - 1);
    return sweep.hertz[from] * std::pow(sweep.hertz[to] / sweep.hertz[from], place - static_cast<double>(from));
}

/// Starts and ends at exactly nothing, so that no voice clicks.
double envelopeAt(const Sweep& sweep, double time) {
    if (time < sweep.attack) return std::pow(std::sin(time / sweep.attack * kTurn / 4), 2);
    const double progress = (time - sweep.attack) / (sweep.duration - sweep.attack);
    // The second factor reaches 0 at the end but is still 0.98 halfway, so it hardly alters the
    // exponential decay until late.
    return std::exp(-sweep.decay * progress) * (1 - std::pow(progress, 6));
}

/// Built from a few harmonics, which is soft and cannot alias.
double waveAt(Sweep::Wave wave, double phase, double hertz) {
    double sum = std::sin(phase);
    // At 5000 Hz only the second harmonic fits below the limit, as the third would lie at 15000
    // Hz.
    for (int n = 2; wave != Sweep::Wave::Sine && n <= kHarmonics && n * hertz < kHighestHarmonic; ++n) {
        const double triangleShare = n % 2 == 0 ? 0 : (n % 4 == 1 ? 1.0 : -1.0) / (n * n);
        sum += std::sin(n * phase) * (wave == Sweep::Wave::Saw ? std::pow(n, -1.3) : triangleShare);
    }
    return sum;
}

class Tone {
public:
    double next(const Sweep& sweep, double time) {
        const double progress = time / sweep.duration;
        const double vibrato = sweep.wobbleDepth * std::sin(kTurn * sweep.wobbleRate * time);
        const double hertz = hertzAt(sweep, progress) * std::exp2(vibrato / 12);
        // Summing up steps keeps the wave continuous while the frequency changes; multiplying the
        // current frequency by the time would make the phase jump.
        phase += kTurn * hertz / kSampleRate;
        const double ring = sweep.ringDepth * std::exp(-5 * progress) * std::sin(sweep.ringRatio * phase);
        return waveAt(sweep.wave, phase + ring, hertz);
    }

private:
    double phase = 0;
};

/// White noise, or scattered clicks, through a state-variable band-pass filter.
class Noise {
public:
    explicit Noise(unsigned seed) : random(seed) {}

    double next(const Sweep& sweep, double time) {
        double input = uniform() * 2 - 1;
        if (sweep.grains > 0) {
            // The first sample always starts a grain, because the grain level is still 0 and the
            // sound would otherwise open with silence.
            const bool startsGrain = time == 0 || uniform() < sweep.grains / kSampleRate;
            grain = startsGrain ? 0.3 + 0.7 * uniform() : grain * kGrainDecay;
            input *= grain;
        }
        // The tangent below grows without bound towards half the sample rate, so the frequency
        // stops at 17640 Hz.
        const double hertz = std::min(hertzAt(sweep, time / sweep.duration), kSampleRate * 0.4);
        const double g = std::tan(kTurn / 2 * hertz / kSampleRate);
        const double band = (g * (input - low) + middle) / (1 + g * (g + 1 / sweep.sharpness));
        middle = 2 * band - middle;
        low += 2 * g * band;
        // A second, gentle low-pass takes the hiss off low bands; the root keeps a glide's loudness even.
        smooth += (band - smooth) * std::min(1.0, 6 * g);
        // Moves between 1 less the depth and 1, beginning at the low end.
        const double flutter = 1 - sweep.wobbleDepth * (1 + std::cos(kTurn * sweep.wobbleRate * time)) / 2;
        return smooth * flutter / std::sqrt(g);
    }

private:
    static constexpr double kGrainDecay = 0.99;

    double uniform() { return static_cast<double>(random()) / std::mt19937::max(); }

    std::mt19937 random;
    double grain = 0, low = 0, middle = 0, smooth = 0;
};

template <typename Source>
Mono render(const Sweep& sweep, Source source) {
    Mono samples(samplesIn(sweep.duration));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The sample count is rounded to the nearest, so the last time lies at least half a sample
        // before the duration and progress stays below 1.
        const double time = static_cast<double>(i) / kSampleRate;
        samples[i] = static_cast<float>(source.next(sweep, time) * envelopeAt(sweep, time));
    }
    return samples;
}

}  // namespace

Mono renderSweep(const Sweep& sweep, unsigned seed) {
    return sweep.wave == Sweep::Wave::Noise ? render(sweep, Noise(seed)) : render(sweep, Tone());
}

}  // namespace bake
