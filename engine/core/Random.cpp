/*
 * Draws all numbers from one generator, which has no lock; the ranged draws build on `next`.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine::rng {
namespace {

std::mt19937& twister() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

void seed(std::uint32_t value) { twister().seed(value); }

std::uint32_t next() { return static_cast<std::uint32_t>(twister()()); }

int between(int low, int high) {
    if (low > high) std::swap(low, high);
    constexpr std::int64_t kDraws = std::int64_t{1} << 32;
    // Needs 64 bits: the full range of int spans 2^32 values.
    const std::int64_t span = std::int64_t{high} - low + 1;
    // Draws beyond the last whole multiple of the span would favour the low values.
    const std::int64_t fairDraws = kDraws - kDraws % span;
    // For a span of 6, `fairDraws` is 4294967292, so the four highest draws are drawn again.
    std::int64_t draw = next();
    while (draw >= fairDraws) draw = next();
    return static_cast<int>(low + draw % span);
}

// Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
float unit() { return static_cast<float>(next() >> 8) * 0x1p-24f; }

float real(float low, float high) { return low + (high - low) * unit(); }

}  // namespace engine::rng
