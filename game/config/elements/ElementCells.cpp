// The cells that the kinds fill, cover and share.

#include <algorithm>

#include "game/config/elements/ElementCfgs.h"

namespace game {

namespace {

constexpr int kBulbsInTwoCells = 3;

std::vector<Cell> rectangle(Cell topLeft, int rows, int cols) {
    std::vector<Cell> cells;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) cells.push_back({topLeft.row + row, topLeft.col + col});
    }
    return cells;
}

}  // namespace

int IceStickCfg::getAspectRatio(IceStickAspect aspect) {
    return aspect == IceStickAspect::Double || aspect == IceStickAspect::Triple ? static_cast<int>(aspect) : 1;
}

std::vector<Cell> IceStickCfg::getOccupiedTiles() const {
    const int length = multiples * getAspectRatio(aspect);
    switch (rotate) {
        case IceStickRotate::None:
        case IceStickRotate::Half: return rectangle({row, col}, length, multiples);
        case IceStickRotate::Quarter:
        case IceStickRotate::ThreeQuarters: return rectangle({row, col}, multiples, length);
    }
    return {};
}

std::vector<Cell> LouversCfg::getOccupiedTiles() const {
    const auto direction = static_cast<Direction>(type);
    if (direction < Direction::Up || direction > Direction::Right) return {};
    std::vector<Cell> cells;
    for (int step = 0; step < std::max(layer1Length, layer2Length); ++step) {
        cells.push_back({row + step * rowStep(direction), col + step * colStep(direction)});
    }
    return cells;
}

std::vector<Cell> PicnicCfg::getOccupiedTiles() const { return rectangle({row, col}, picnicHeight, picnicWidth); }

std::vector<Cell> LampsCfg::getOccupiedTiles() const {
    const int length = bulbCount == kBulbsInTwoCells ? 2 : 3;
    return isVertical ? rectangle({row, col}, length, 1) : rectangle({row, col}, 1, length);
}

std::vector<Cell> BlockCfg::getOccupiedTiles() const {
    return {{row + 1, col}, {row, col + 1}, {row, col}, {row + 1, col + 1}};
}

void CottonCfg::removeLinkedTilePosAfter(int tileRow, int tileCol) {
    const auto last = findTilePos(linked, tileRow, tileCol);
    if (last != linked.end()) linked.erase(last + 1, linked.end());
}

bool MaltoseCfg::canExistWithInCandyLayer(ElementType type) {
    return type != ElementType::Crystal && type != ElementType::Vacuums && type != ElementType::BlastCandy &&
           type != ElementType::Globe && type != ElementType::Laser;
}

}  // namespace game
