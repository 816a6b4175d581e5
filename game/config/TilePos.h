#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/config/Direction.h"
#include "game/config/GameKey.h"

namespace game {

/// A cell in a list of cells. On a belt or a falling path it also says how the cell is entered and left.
class TilePos : public Ref {
public:
    TilePos() = default;
    TilePos(int row, int col) : row(row), col(col) {}

    int getRow() const { return row; }
    void setRow(int value) { row = value; }
    int getCol() const { return col; }
    void setCol(int value) { col = value; }
    Cell getCell() const { return {row, col}; }

    /// The cell's point in the board layer, filled in by whoever builds a path.
    const Vec2& getPosition() const { return position; }
    void setPosition(const Vec2& value) { position = value; }

    /// Whether the cell is reached by a jump rather than by a step from a neighbour.
    bool getIsPortal() const { return isPortal; }
    void setIsPortal(bool value) { isPortal = value; }

    Direction getEnterDirection() const { return enterDirection; }
    void setEnterDirection(Direction value) { enterDirection = value; }
    Direction getExitDirection() const { return exitDirection; }
    void setExitDirection(Direction value) { exitDirection = value; }

private:
    int row = 0;
    int col = 0;
    bool isPortal = false;
    Vec2 position;
    Direction enterDirection = Direction::Down;
    Direction exitDirection = Direction::Down;
};

/// An ordered list of cells. It is searched by row and column, never by identity.
using TilePosList = std::vector<RefPtr<TilePos>>;

/// The first entry for the cell, or the list's end.
TilePosList::const_iterator findTilePos(const TilePosList& list, int row, int col);
bool containsTilePos(const TilePosList& list, int row, int col);
void appendTilePos(TilePosList& list, int row, int col);
/// Appends the cell unless the list has it already.
void appendNewTilePos(TilePosList& list, int row, int col);
/// Removes the first entry for the cell, if there is one.
void removeTilePos(TilePosList& list, int row, int col);

}  // namespace game
