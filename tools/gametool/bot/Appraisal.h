#pragma once

#include <set>
#include <vector>

#include "game/config/GameKey.h"
#include "game/data/level/GameData.h"

namespace gametool {

using namespace game;

/// A value for each cell of a window.
template <class T>
class WindowGrid {
public:
    explicit WindowGrid(const PageLayerData& layer, T initial = {})
        : origin{layer.getCurStartRow(), layer.getCurStartCol()},
          cols(layer.getCurEndCol() - origin.col),
          values(static_cast<std::size_t>((layer.getCurEndRow() - origin.row) * cols), initial) {}

    T& operator[](Cell cell) { return values[indexOf(cell)]; }
    const T& operator[](Cell cell) const { return values[indexOf(cell)]; }

private:
    std::size_t indexOf(Cell cell) const {
        return static_cast<std::size_t>((cell.row - origin.row) * cols + cell.col - origin.col);
    }

    Cell origin;
    int cols;
    std::vector<T> values;
};

/// What a player who looks at the board thinks each hit is worth. A hit on a wanted obstacle is worth about ten.
///
/// It knows the guests' orders and the checkpoint's condition. It does not look under covers or into wrappers and
/// boxes, and knows nothing of the pieces to come.
class Appraisal {
public:
    explicit Appraisal(const GameData& run);

    const GamePageData& getPage() const { return page; }
    /// The tiles of the window, without the holes.
    const std::vector<Cell>& getCells() const { return cells; }

    /// A hit on a piece that stands in the open, wherever it has been swapped to.
    float ofPiece(const ElementData& piece) const;
    /// A hit on the louvre, cotton, cloud or shrub over a cell; 0 without one.
    float ofCover(Cell cell) const { return covers[cell]; }
    /// A loose piece leaving a cell: the ice, butter or maltose under it, and whatever can then fall.
    float ofEmptying(Cell cell) const { return emptying[cell]; }
    float ofJamOn(Cell cell) const;
    /// What a drink gains by being swapped from one cell to another; negative when that sets it back.
    float ofDrinkMove(Cell from, Cell to) const;
    bool isJammed(Cell cell) const;

private:
    bool wants(TargetCollectType type) const { return wanted.contains(type); }
    void noteOrders(const GameData& run);
    float ofTarget(const ElementData& piece) const;
    float ofFeeding(const ElementData& piece) const;
    float ofFloor(Cell cell) const;
    float ofCoverOver(Cell cell) const;
    bool showsIceStick(Cell cell) const;
    void measureNearness();
    void measureWayToExits();
    void favourDrinkPaths();
    void favourWoolLines();
    const TileData* tileAt(Cell cell) const;
    int countUpstream(Cell cell) const;

    const GamePageData& page;
    const ElementsLayerData& pieces;
    std::vector<Cell> cells;
    std::set<TargetCollectType> wanted;
    /// What only guests who are still to come have ordered.
    std::set<TargetCollectType> wantedLater;
    /// The picnic cloths, planes and blast candies that are still being filled.
    std::vector<const ElementData*> collectors;
    WindowGrid<float> covers;
    WindowGrid<float> emptying;
    /// What an obstacle in that cell is in the way of.
    WindowGrid<float> inTheWay;
    /// How many moves a drink needs from there, roughly.
    WindowGrid<int> wayToExit;
};

}  // namespace gametool
