#include "vantrel2d/value/VLRandom.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/NumberCast.h"

namespace vantrel2d {

bool VLRandom::randomBool() { return random0_1() >= 0.5f; }

float VLRandom::random0_1() { return static_cast<float>(rng::next()) * 0x1p-32f; }

float VLRandom::randomPercent() { return 100 * random0_1(); }

int VLRandom::randomIntBetween(int a, int b) { return a == b ? a : rng::between(a, b); }

int VLRandom::randomIntRange(int centre, int spread) {
    const double middle = centre;
    return randomIntBetween(saturate<int>(middle - spread), saturate<int>(middle + spread));
}

int VLRandom::randomInt(int limit) { return randomIntBetween(0, limit); }

float VLRandom::randomFloatBetween(float a, float b) {
    const auto [low, high] = std::minmax(a, b);
    return low == high ? low : low + (high - low) * random0_1();
}

float VLRandom::randomFloatRange(float centre, float spread) {
    return randomFloatBetween(centre - spread, centre + spread);
}

float VLRandom::randomFloat(float limit) { return randomFloatBetween(0, limit); }

}  // namespace vantrel2d
