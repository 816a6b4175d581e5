#pragma once

namespace vantrel2d {

/// Chances, picks and jitter from the engine's shared generator. Ranges include both ends, which may be given in either
/// order; a range of one value is answered without a draw.
class VLRandom {
public:
    VLRandom() = delete;

    static bool randomBool();
    static float random0_1();
    /// From 0 to 100.
    static float randomPercent();

    static int randomIntBetween(int a, int b);
    /// From centre - spread to centre + spread.
    static int randomIntRange(int centre, int spread);
    /// From 0 to limit, the limit included.
    static int randomInt(int limit);

    static float randomFloatBetween(float a, float b);
    static float randomFloatRange(float centre, float spread);
    static float randomFloat(float limit);
};

}  // namespace vantrel2d
