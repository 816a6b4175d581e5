// The cells that the kinds fill, cover and share.

#include <algorithm>

#include "game/config/CellShapes.h"
#include "game/config/elements/ElementCfgs.h"

namespace game {

namespace {

constexpr int kBulbsInTwoCells = 3;

}  // namespace

int IceStickCfg::getAspectRatio(IceStickAspect aspect) {
    return aspect == IceStickAspect::Double || aspect == IceStickAspect::Triple ? static_cast<int>(aspect) : 1;
}

std::vector<Cell> IceStickCfg::getOccupiedTiles() const {
    // With multiples 2 and a ratio of 3 the length is 6: an unturned stick asks for 6 by 2 cells,
    // a quarter turn for 2 by 6.
    const int length = multiples * getAspectRatio(aspect);
    switch (rotate) {
        case IceStickRotate::None:
        case IceStickRotate::Half: return rectangleCells({row, col}, length, multiples);
        case IceStickRotate::Quarter:
        case IceStickRotate::ThreeQuarters: return rectangleCells({row, col}, multiples, length);
    }
    return {};
}

std::vector<Cell> LouversCfg::getOccupiedTiles() const {
    // The type's number doubles as a direction; a number outside the range from Up to Right covers
    // no cells.
    const auto direction = static_cast<Direction>(type);
    if (direction < Direction::Up || direction > Direction::Right) return {};
    std::vector<Cell> cells;
    // The longer layer sets the reach: lengths 2 and 4 give steps 0 to 3.
    for (int step = 0; step < std::max(layer1Length, layer2Length); ++step) {
        cells.push_back(stepFrom({row, col}, direction, step));
    }
    return cells;
}

std::vector<Cell> PicnicCfg::getOccupiedTiles() const { return rectangleCells({row, col}, picnicHeight, picnicWidth); }

std::vector<Cell> LampsCfg::getOccupiedTiles() const {
    // Three bulbs share two cells; every other count takes three cells.
    const int length = bulbCount == kBulbsInTwoCells ? 2 : 3;
    return isVertical ? rectangleCells({row, col}, length, 1) : rectangleCells({row, col}, 1, length);
}

std::vector<Cell> BlockCfg::getOccupiedTiles() const {
    // A block is two by two, and its own cell has the lowest row and column.
    return {{row + 1, col}, {row, col + 1}, {row, col}, {row + 1, col + 1}};
}

// The named cell stays as the new end of the chain. If it isn't linked, nothing changes; the check
// also keeps last + 1 from stepping past the end.
void CottonCfg::removeLinkedTilePosAfter(int tileRow, int tileCol) {
    const auto last = findTilePos(linked, tileRow, tileCol);
    if (last != linked.end()) linked.erase(last + 1, linked.end());
}

bool MaltoseCfg::canExistWithInCandyLayer(ElementType type) {
    return type != ElementType::Crystal && type != ElementType::Vacuums && type != ElementType::BlastCandy &&
           type != ElementType::Globe && type != ElementType::Laser;
}

}  // namespace game
