/*
 * Turns touches into swaps and double taps. didTouchIn finds the cell, and the two
 * didSelectElement methods handle a piece or an empty cell there. A swipe swaps the selected piece
 * as soon as the touch reaches an open neighbour. With two taps, the first piece waits as
 * swapPartnerSprite until the second touch either ends on the neighbour or moves on from it.
 * selectedSprite and swapPartnerSprite keep their pieces alive between touches, so both are
 * checked for staleness before use.
 */
#include "engine/core/Clock.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/data/level/TileData.h"
#include "game/elements/EffectSprite.h"

namespace game {

namespace {

bool isUsable(const MoveableSprite* sprite) {
    return !sprite->getIsLock() && sprite->getElementData()->getCanExchange() &&
           !sprite->getIsBoundingWithCheckAction();
}

bool areOpenNeighbours(Cell a, Cell b) {
    // Being near is not enough: a board between the two cells blocks the swap.
    return rules().isNearTile(a.row, a.col, b.row, b.col) && !rules().isBoarded(a.row, a.col, b.row, b.col);
}

void letGo(RefPtr<MoveableSprite>& sprite) {
    if (sprite) sprite->unselected();
    sprite = nullptr;
}

}  // namespace

void CandyLayer::didTouchIn(Vec2 worldPoint, bool began, bool ended) {
    // A partner lasts only for the touch in which it was set.
    if (began) letGo(selection.swapPartnerSprite);
    const std::optional<Cell> cell = cellUnderTouch(worldPoint);
    if (!cell || rules().isClouded(cell->row, cell->col)) return;

    if (auto* piece = getSprite<MoveableSprite>(*cell)) {
        didSelectElement(piece, began, ended);
    } else if (!getElementSprite(*cell)) {
        didSelectElement(cell->row, cell->col);
        // The lock lasts until the end of the touch that moved a piece, and this may be that end.
        if (ended) lockedAfterOneExchangesLock = false;
    }
}

std::optional<Cell> CandyLayer::cellUnderTouch(Vec2 worldPoint) const {
    // No cell means that the touch is ignored, also for the remainder of a swipe that has already
    // moved a piece.
    if (isLock || lockedAfterOneExchangesLock) return std::nullopt;
    const Vec2 point = toLocal(worldPoint);
    const Cell cell{getRow(point), getCol(point)};
    return elementsLayerData->InCurArea(cell.row, cell.col) ? std::optional(cell) : std::nullopt;
}

void CandyLayer::didSelectElement(MoveableSprite* sprite, bool began, bool ended) {
    dropStaleSelection();
    RefPtr<MoveableSprite>& selected = selection.selectedSprite;

    // A selected piece that is locked is not replaced, and a piece that cannot be used now leaves
    // the selection as it is.
    if (sprite != selected && isUsable(sprite) && !(selected && selected->getIsLock())) {
        if (selected && areOpenNeighbours(selected->getCell(), sprite->getCell())) {
            return reachNeighbour(sprite, began, ended);
        }
        dropSelection();
        selected = sprite;
    }
    if (ended && sprite == selected && !sprite->getIsLock()) finishTap(sprite);
}

void CandyLayer::reachNeighbour(MoveableSprite* neighbour, bool began, bool ended) {
    // A copy, because unselectCurrentElement empties the selection before the piece is used again.
    const RefPtr<MoveableSprite> first = selection.selectedSprite;
    unselectCurrentElement();
    if (began) {
        // It may be the second tap of a swap, or the start of a swipe from the neighbour.
        selection.swapPartnerSprite = first;
        return;
    }
    exchangeElements(first, neighbour);
    // If the finger is still down, further neighbours it crosses must not be swapped too.
    if (!ended) lockedAfterOneExchangesLock = true;
}

void CandyLayer::finishTap(MoveableSprite* sprite) {
    const RefPtr<MoveableSprite> first = selection.swapPartnerSprite;
    // Tapping A and then its neighbour B ends here: the start of the second touch made A the
    // partner, and its end on B swaps them. If that touch slides on from B to C instead,
    // reachNeighbour swaps B and C.
    if (first && !first->getIsLock() && areOpenNeighbours(first->getCell(), sprite->getCell())) {
        if (!isUsable(sprite)) return;
        unselectCurrentElement();
        return exchangeElements(first, sprite);
    }

    auto* special = spriteCast<EffectSprite>(sprite);
    // The wait is dropped along with the selection, so this is the second tap on the same special.
    if (selection.isWaitingDoubleClick) {
        dropSelection();
        return doubleClickOnEffect(special);
    }
    sprite->selected();
    // Other pieces do not wait, so tapping them again merely selects them once more.
    selection.isWaitingDoubleClick = special && special->getEffectType() != EffectType::SameColor;
    selection.firstClickTime = clocks::wall();
}

void CandyLayer::didSelectElement(int row, int col) {
    dropStaleSelection();
    const RefPtr<MoveableSprite> piece = selection.selectedSprite;
    if (!piece || piece->getIsLock() || !areOpenNeighbours({row, col}, piece->getCell())) return;
    const TileData* tile = rules().getTileData(row, col);
    // The cell is empty, but a piece may still be kept out by what the tile is or what lies on it.
    if (!tile || tile->isHole() || tile->getIsCovered() || tile->getIsShrubed()) return;

    unselectCurrentElement();
    exchangeElements(piece, row, col);
}

// Goes through the same calls as a successful swap, so firing a special in place has the same
// effects as a move.
void CandyLayer::doubleClickOnEffect(EffectSprite* sprite) {
    if (!isFree(sprite)) return;
    rules().oneElementWillSwap();
    stopHints();
    doActionAfterSwapImmediately();
    fireAlone(sprite, sprite->getCell());
    rules().oneElementSwapped();
}

void CandyLayer::dropStaleSelection() {
    // Since it was tapped, a piece may have fallen, been cleared or replaced, or ridden a belt out of reach.
    const auto isStale = [this](const MoveableSprite* piece) {
        return piece && (!isOnBoard(piece) || piece->getStatus() != ElementStatus::Idle ||
                         !piece->getElementData()->getCanExchange() ||
                         !elementsLayerData->InCurArea(piece->getRow(), piece->getCol()));
    };
    if (isStale(selection.selectedSprite)) dropSelection();
    if (isStale(selection.swapPartnerSprite)) letGo(selection.swapPartnerSprite);
}

// Runs on every frame. A special that gets no second tap in time loses its selection as well,
// while an ordinary piece stays selected.
void CandyLayer::expireDoubleTap() {
    if (selection.isWaitingDoubleClick && clocks::wall() - selection.firstClickTime > kEffectDoubleClickTime) {
        dropSelection();
    }
}

void CandyLayer::dropSelection() {
    // Both go together, so the wait cannot pass to a piece that is selected later.
    selection.isWaitingDoubleClick = false;
    letGo(selection.selectedSprite);
}

void CandyLayer::unselectCurrentElement() {
    dropSelection();
    letGo(selection.swapPartnerSprite);
}

}  // namespace game
