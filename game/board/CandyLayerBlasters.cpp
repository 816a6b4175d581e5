// Obstacles that clear other pieces when they go off: dynamite, balloons, lasers and vacuums.

#include <array>

#include "game/board/CandyLayer.h"
#include "game/board/ClearPattern.h"
#include "game/board/GameController.h"
#include "game/config/CellShapes.h"
#include "game/data/level/elements/BlasterData.h"
#include "game/data/level/elements/BlockerData.h"
#include "game/elements/obstacles/BalloonSprite.h"
#include "game/elements/obstacles/DynamiteSprite.h"
#include "game/elements/obstacles/LaserSprite.h"
#include "game/elements/obstacles/VacuumsSprite.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

constexpr float kBlastPixelsPerSecond = 2500;
constexpr float kLaserDelay = 0.25f;
constexpr float kLaserKeepsRefillOut = 0.7f;
constexpr float kVacuumDelay = 0.5f;

/// A cell as a vacuum sees it.
struct Reach {
    int ahead;
    int aside;
};

// A triangle that leaves out the vacuum's own cell. Facing right from row 4, column 4, it covers
// rows 2, 3, 5 and 6 of column 4, rows 3 to 5 of column 5, and row 4 of column 6.
constexpr std::array<Reach, 8> kVacuumReach{{{0, -1}, {0, 1}, {0, -2}, {0, 2}, {1, -1}, {1, 1}, {1, 0}, {2, 0}}};

bool isVertical(Direction direction) { return rowStep(direction) != 0; }

/// Whatever the direction, the piece counts as swept along a row; only covers and boards are told the truth.
void fireAt(CandyLayer& board, Cell cell, ClearableElementData* shooter, float delay, ClearCause otherLayers) {
    if (!board.getElementsLayerData()->InCurArea(cell.row, cell.col)) return;
    // Comes before the piece is looked up, so the other layers are hit even where the cell holds
    // no piece that can be cleared.
    rules().triggerClear(cell.row, cell.col, delay, otherLayers, shooter->getRow(), shooter->getCol());
    auto* piece = board.getSprite<ClearableSprite>(cell);
    if (!piece || !piece->getElementData()->getCanClear()) return;
    board.elementStopRepairIgnoreAnything(piece->asMoveable(), false);
    strike(piece, {ClearCause::Row, delay, shooter}, delay);
}

}  // namespace

void CandyLayer::dynamiteDidClear(DynamiteSprite* dynamite) {
    // Holds on to the data, because the delayed clears below still need it as their source after
    // the dynamite has left the board. Each of them keeps its own reference.
    const RefPtr data(dynamite ? dynamite->getData() : nullptr);
    if (!data) return;
    const Vec2 centre = dynamite->getPosition();
    removeObstacle(dynamite, data->getOccupiedTiles());

    const float speed = px(kBlastPixelsPerSecond);
    getElementsLayerData()->forEachCurCell([&](int row, int col) {
        // The blast spreads as a circle: a cell 500 pixels from the centre is reached after 500 /
        // 2500 = 0.2 seconds.
        const float time = getTilePos(row, col).distance(centre) / speed;
        rules().triggerClear(row, col, time, ClearCause::SameColor, row, col);
        laterInThisMove(time, [this, data, row, col] { clearElementsFullScreen({row, col}, data); });
    });
}

void CandyLayer::checkBalloonEffect(BalloonSprite* balloon) {
    ClearableElementData* data = balloon ? balloon->getClearableElementData() : nullptr;
    // Does nothing unless the balloon is being cleared at this moment.
    if (!data || data->getElementStatus() != ElementStatus::Clearing) return;
    clearNxNElements(data->getRow(), data->getCol(), BoomLevel::Small, data, true, false);
    // The balloon's own data is passed as the group, so a missile spares the match that the
    // balloon was in.
    fireEffect(balloon, data->getWillEffectType(), data);
}

void CandyLayer::doLaserClear(LaserSprite* laser) {
    auto* data = laser ? laser->getData() : nullptr;
    if (!data) return;
    const Direction direction = data->getDirection();
    for (const Cell cell : cellsToEdge(data->getCell(), direction)) {
        // Refill stays out for 0.7 seconds while the hit comes after 0.25, so no new piece drops
        // into the beam meanwhile.
        forbiddenTileTemporary(cell.row, cell.col, kLaserKeepsRefillOut);
        fireAt(*this, cell, data, kLaserDelay, isVertical(direction) ? ClearCause::Column : ClearCause::Row);
    }
}

void CandyLayer::doVacuumsClear(VacuumsSprite* vacuum) {
    auto* data = vacuum ? vacuum->getData() : nullptr;
    // A direction without a step would fold the triangle onto the vacuum's own line, so nothing is
    // fired.
    if (!data || stepFrom({}, data->getDirection()) == Cell{}) return;
    const Direction sideways = isVertical(data->getDirection()) ? Direction::Right : Direction::Down;
    for (const auto [ahead, aside] : kVacuumReach) {
        const Cell cell = stepFrom(stepFrom(data->getCell(), data->getDirection(), ahead), sideways, aside);
        fireAt(*this, cell, data, kVacuumDelay, ClearCause::Row);
    }
}

std::vector<Cell> CandyLayer::cellsToEdge(Cell from, Direction direction) const {
    std::vector<Cell> cells;
    // Comparing with the start ends the loop for a direction without a step, which would otherwise
    // never leave the window. Cells come nearest first: from column 4 to the right, with column 8
    // the last, they are 5, 6, 7 and 8.
    for (Cell cell = stepFrom(from, direction); cell != from && getElementsLayerData()->InCurArea(cell.row, cell.col);
         cell = stepFrom(cell, direction)) {
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace game
