/*
 * Adds and finds a belt's cells through shared list helpers, so a missing cell yields null.
 */
#include "game/data/level/ConveyorData.h"

namespace game {

void ConveyorData::addPos(int row, int col) { appendNewTilePos(positions, row, col); }

TilePos* ConveyorData::getTilePos(int row, int col) const {
    const auto found = findTilePos(positions, row, col);
    return found == positions.end() ? nullptr : found->get();
}

}  // namespace game
