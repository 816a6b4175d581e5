#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/config/TilePos.h"

namespace game {

/// One conveyor belt: its cells in belt order, each once. A cell reached by a link is marked as a portal.
class ConveyorData : public Ref {
public:
    /// Appends the cell, unless the belt already holds it.
    void addPos(int row, int col);
    bool hasPos(int row, int col) const { return getTilePos(row, col) != nullptr; }
    TilePos* getTilePos(int row, int col) const;

    TilePosList& getAllPos() { return positions; }
    const TilePosList& getAllPos() const { return positions; }

private:
    TilePosList positions;
};

}  // namespace game
