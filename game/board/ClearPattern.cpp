/*
 * Works out which cells a blast covers, and hits the cells of a sweep or blast one at a time. A
 * ClearPattern settles at construction where the clear comes from, what caused it and whether it
 * carries jam; callers then feed it cells with a cause and a delay. A full hit runs in a fixed
 * order: jam first, then the cover and boards through GameController, and last the piece, if it
 * may be cleared.
 */
#include "game/board/ClearPattern.h"

#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/config/CellShapes.h"
#include "game/elements/ClearableSprite.h"
#include "game/elements/MoveableSprite.h"

namespace game {

// Takes a square reaching `level` cells each way, then a strip of three cells past the middle of
// each side. A level of 1 gives 8 + 4 * 3 = 20 cells. Nothing is checked against the board's edges
// here, so rows and columns may be negative.
std::vector<Cell> blastArea(Cell centre, BoomLevel level) {
    std::vector<Cell> area;
    const auto add = [&](int down, int right) {
        const Cell cell{centre.row + down, centre.col + right};
        // Mirrored offsets coincide when i or j is 0, and at level 0 the strips share their
        // corners; without this test a cell would be hit twice.
        if (cell != centre && !containsCell(area, cell)) area.push_back(cell);
    };
    const int size = static_cast<int>(level);
    for (int i = 0; i <= size; ++i) {
        for (int j = 0; j <= size; ++j) {
            add(i, j);
            add(-i, -j);
            add(i, -j);
            add(-i, j);
        }
    }
    const int beyond = size + 1;
    for (const int down : {-beyond, beyond}) {
        for (const int right : {0, 1, -1}) add(down, right);
    }
    for (const int right : {-beyond, beyond}) {
        for (const int down : {-1, 0, 1}) add(down, right);
    }
    return area;
}

void strike(ClearableSprite* piece, const Hit& hit, float scoreDelay) {
    if (!isFree(piece)) return;
    // clear() takes no arguments, so the cause and delay must be on the piece before it starts.
    stampHit(piece, hit);
    scorePiece(piece, scoreDelay);
    piece->clear();
}

ClearPattern::ClearPattern(CandyLayer& board, Cell source, ClearableElementData* clearBy, bool includeSource,
                           bool spreadJam)
    : board(board), source(source), clearBy(clearBy) {
    // Asked once, for the first source: from() copies the answer and does not look at the new
    // cell.
    const bool startsOnJam = includeSource && rules().isJamed(source.row, source.col) &&
                             !board.checkIfStopJamSpreading(source.row, source.col);
    spreadsJam = spreadJam || startsOnJam || (clearBy && clearBy->getCanSpreadJam());
}

ClearPattern ClearPattern::from(Cell otherSource) const {
    ClearPattern moved = *this;
    moved.source = otherSource;
    return moved;
}

bool ClearPattern::inArea(Cell cell) const { return board.getElementsLayerData()->InCurArea(cell.row, cell.col); }

void ClearPattern::hitSource(ClearCause cause, float delay) const {
    spreadJamTo(source, delay, cause == ClearCause::Column);
    hitOtherLayers(source, cause, delay);
    if (ClearableSprite* piece = targetAt(source)) strike(piece, {cause, delay, clearBy}, 0);
}

// Does not test inArea, so the caller must keep to valid cells. The score waits for the hit's
// delay, where a blasted cell scores with 0.
void ClearPattern::hitSweptCell(Cell cell, ClearCause cause, float delay) const {
    spreadJamTo(cell, delay, cause == ClearCause::Column);
    hitOtherLayers(cell, cause, delay);
    if (ClearableSprite* piece = targetAt(cell)) {
        board.elementStopRepairIgnoreAnything(piece->asMoveable(), false);
        strike(piece, {cause, delay, clearBy}, delay);
    }
}

void ClearPattern::hitBlastedCell(Cell cell, ClearCause cause, float delay) const {
    if (!inArea(cell)) return;
    spreadJamTo(cell, delay, false);
    hitOtherLayers(cell, cause, delay);
    if (ClearableSprite* piece = targetAt(cell)) {
        board.elementStopRepairIgnoreAnything(piece->asMoveable(), true);
        strike(piece, {cause, delay, clearBy}, 0);
    }
}

void ClearPattern::hitOtherLayers(Cell cell, ClearCause cause, float delay) const {
    // The result is dropped: whether the piece is hit too is left to targetAt and strike.
    rules().triggerClear(cell.row, cell.col, delay, cause, source.row, source.col);
}

void ClearPattern::spreadJamTo(Cell cell, float delay, bool vertical) const {
    if (!spreadsJam || board.checkIfStopJamSpreading(cell.row, cell.col)) return;
    rules().addJamDirectly(cell.row, cell.col, delay, vertical);
}

ClearableSprite* ClearPattern::targetAt(Cell cell) const {
    auto* piece = board.getSprite<ClearableSprite>(cell);
    const ClearableElementData* data = piece ? piece->getClearableElementData() : nullptr;
    return data && data->getCanClear() && !data->isSameClearGroupID(clearBy) ? piece : nullptr;
}

}  // namespace game
