#pragma once

#include "game/data/level/TilesLayerData.h"

// How a belt runs through a cell.

namespace game {

/// The rotation that makes a picture which points right point that way.
constexpr float beltRotation(Direction direction) {
    switch (direction) {
        case Direction::Up: return -90;
        case Direction::Down: return 90;
        case Direction::Left: return -180;
        default: return 0;
    }
}

/// Whether a neighbour's belt runs into the cell, heading in that direction.
inline bool isFedByBelt(const TilesLayerData& tiles, Cell cell, Direction heading) {
    const Cell from = stepFrom(cell, heading, -1);
    const TileData* feeder = tiles.getPlayableTile(from.row, from.col);
    return feeder && directionOf(feeder->getConveyType()) == heading;
}

}  // namespace game
