#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "tools/bake/sound/Score.h"

namespace bake {

inline constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;
using Stereo = std::array<Mono, 2>;

constexpr std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate + 0.5); }

/// The same seed gives the same noise.
Mono renderSweep(const Sweep& sweep, unsigned seed);

/// Plays phrases on the instruments of the General MIDI sound font. Throws `std::runtime_error` when that is missing.
class Orchestra {
public:
    Orchestra();
    ~Orchestra();

    Mono render(const Phrase& phrase);

private:
    struct Player;
    std::unique_ptr<Player> player;
};

/// The root mean square of the loudest stretch of that many seconds.
double loudestLevel(std::span<const float> samples, double seconds);

/// All voices, levelled alike before their gains apply, in their room, and closed into a loop or faded out.
Stereo renderScore(const Score& score);

/// The bytes of an ".ogg" or ".mp3" file, by the path's ending. Throws `std::runtime_error`.
std::string encodeSound(const Stereo& sound, const std::string& path);

}  // namespace bake
