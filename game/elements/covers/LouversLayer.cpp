/*
 * Finds the louvre or cotton that a hit on a cell concerns, and passes the hit on with its delay.
 * A louvre spans several cells, so clear() asks each record whether it covers the cell, while
 * clearInPath() looks a louvre up by its own cell alone.
 */
#include "game/elements/covers/LouversLayer.h"

#include "game/data/player/ConstantRes.h"
#include "game/elements/covers/LouversSprite.h"
#include "game/elements/obstacles/CottonSprite.h"

namespace game {

namespace {

bool isNearBy(ClearCause cause) {
    return cause == ClearCause::NearMatch || cause == ClearCause::NearSameColor || cause == ClearCause::NearOther;
}

// A product is non-zero when both directions step along the same axis, so opposite directions
// match as well.
bool shareAnAxis(Direction a, Direction b) { return rowStep(a) * rowStep(b) != 0 || colStep(a) * colStep(b) != 0; }

}  // namespace

void LouversLayer::didAddElementSprite(ElementSprite* sprite) {
    OverlayLayer::didAddElementSprite(sprite);
    if (auto* louvers = spriteCast<LouversSprite>(sprite)) {
        // The blind is pinned by its roller end, half a tile from its cell's position, so that its
        // length runs away from there.
        const Vec2 roller = louvers->getRollerAnchor();
        louvers->place(roller, getTilePos(louvers->getCell()) + (roller - Anchor::Center) * ConstantRes::getTileSize());
    }
}

LouversClearResult* LouversLayer::clear(int row, int col, float clearDelay, ClearCause cause) {
    for (auto [key, sprite] : allElementSprites) {
        // The first louvre that covers the cell ends the search, even if it refuses the hit and
        // returns null.
        if (auto* louvers = spriteCast<LouversSprite>(sprite); louvers && louvers->getData()->isCoverd(row, col)) {
            louvers->getData()->setClearDelay(clearDelay);
            return louvers->clearLouvers();
        }
        auto* cotton = spriteCast<CottonSprite>(sprite);
        if (cotton && !isNearBy(cause) && cotton->getData()->isCovered(row, col)) {
            cotton->getData()->setClearDelay(clearDelay);
            return cotton->clearCotton();
        }
    }
    return nullptr;
}

std::vector<RefPtr<LouversClearResult>> LouversLayer::clearInPath(int row, int col, float clearDelay,
                                                                  Direction direction) {
    std::vector<RefPtr<LouversClearResult>> results;
    auto* louvers = getSprite<LouversSprite>(row, col);
    if (louvers && !louvers->getIsLock() && louvers->getData()->isIdle() &&
        shareAnAxis(direction, louvers->getData()->getDirection())) {
        louvers->getData()->setClearDelay(clearDelay);
        results = louvers->clearCompletelyByPlane();
    }
    // Unlike clear(), this hits every cotton that covers the cell, and leaves refusals out of the
    // results.
    for (CottonSprite* cotton : getSprites<CottonSprite>()) {
        if (!cotton->getData()->isCovered(row, col)) continue;
        if (LouversClearResult* result = cotton->clearByPlane(row, col, clearDelay)) results.emplace_back(result);
    }
    return results;
}

}  // namespace game
