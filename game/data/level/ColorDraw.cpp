/*
 * Draws a random colour in proportion to its weight: a number from 1 to the sum of the weights is
 * counted down along the list until it is used up. Red is the answer when the sum is not positive.
 */
#include "game/data/level/ColorDraw.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"

namespace game {

ElementColor drawColor(const ColorWeights& weights) {
    // The level rule keeps weights small, but a page's weights are summed wide all the same.
    long long sum = 0;
    for (const auto& [color, weight] : weights) sum += weight;
    if (sum <= 0) return ElementColor::Red;

    constexpr int kMostDraw = std::numeric_limits<int>::max();
    // The generator works in int, so a larger sum is reached by scaling a draw up to it.
    long long left = sum <= kMostDraw ? rng::between(1, static_cast<int>(sum))
                                      : 1 + static_cast<long long>(static_cast<double>(rng::between(0, kMostDraw - 1)) /
                                                                   kMostDraw * static_cast<double>(sum));
    for (const auto& [color, weight] : weights) {
        if (color < ElementColor::Red || color > ElementColor::Purple) continue;
        // With weights 2 and 3, a draw of 3 leaves 1 after the first colour and -2 after the
        // second, which is returned.
        left -= weight;
        if (left <= 0) return color;
    }
    return ElementColor::Red;
}

}  // namespace game
