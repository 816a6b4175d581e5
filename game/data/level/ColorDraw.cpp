#include "game/data/level/ColorDraw.h"

#include "engine/core/Random.h"

namespace game {

ElementColor drawColor(const ColorWeights& weights) {
    int sum = 0;
    for (const auto& [color, weight] : weights) sum += weight;
    if (sum <= 0) return ElementColor::Red;

    int left = rng::between(1, sum);
    for (const auto& [color, weight] : weights) {
        if (color < ElementColor::Red || color > ElementColor::Purple) continue;
        left -= weight;
        if (left <= 0) return color;
    }
    return ElementColor::Red;
}

}  // namespace game
