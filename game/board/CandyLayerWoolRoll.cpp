// One step of a wool ball along its line.

#include <algorithm>
#include <array>

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/data/level/TileData.h"
#include "game/data/level/elements/LinkedData.h"
#include "game/elements/MoveableSprite.h"
#include "game/elements/obstacles/WoolSprite.h"

namespace game {

namespace {

// The crush delay below is half of this, 0.125 seconds, so a change here moves the moment of the
// crush as well.
constexpr float kSecondsPerCell = 0.25f;
// A ball that rolls into its cup gets no move action, so this wait alone decides when its step
// ends.
constexpr float kSecondsIntoCup = 0.3f;
/// The ball crushes what is in a cell when it is half way there.
constexpr float kCrushDelay = kSecondsPerCell / 2;

/// The cup that stands at the end of the ball's line, if that is this cell.
WoolSprite* cupAt(CandyLayer& board, const WoolData& ball, Cell cell) {
    // Both tests are needed: a cup must stand in this cell, and the cell must be the last of this
    // ball's own line.
    const auto* end = board.getElementsLayerData()->getElement<WoolData>(cell.row, cell.col);
    const bool isCup = end && end->getIsEnd() && ball.getAllLinePos().back()->getCell() == cell;
    return isCup ? board.getSprite<WoolSprite>(cell) : nullptr;
}

}  // namespace

// The test goes by type and not by state, so a drink counts even while crushWithWool could still
// hit its lock. Null gives false, which makes an empty cell a place to stop.
bool CandyLayer::outlastsWool(ElementSprite* piece) {
    using enum ElementType;
    constexpr std::array kIndestructible{Drink, Plane, BlastCandy, Crystal, Laser, Vacuums, Globe, Hat, Toaster, Wool};
    return piece && std::ranges::count(kIndestructible, piece->getElementData()->getElementType()) > 0;
}

void CandyLayer::moveWoolOneTile(WoolSprite* ball) {
    auto* data = ball ? ball->getData() : nullptr;
    if (!data || data->getClearCount() < 1) return;
    // Cleared before the exits below, because advanceWool reads this flag after the call to learn
    // whether the ball set off.
    ball->setIsRolling(false);

    const TilePosList& line = data->getAllLinePos();
    const auto here = findTilePos(line, data->getRow(), data->getCol());
    // A ball that is off its line or on its last cell has nowhere to go, so its remaining steps
    // are dropped.
    if (here == line.end() || here + 1 == line.end()) return data->setClearCount(0);

    // The ball cannot stop on a piece that outlasts it, so it sets off only if it can get past all of them.
    auto stop = here + 1;
    for (;; ++stop) {
        const Cell cell = (*stop)->getCell();
        // The ball stays where it is and keeps its steps, even if the refusing cell lies several
        // cells ahead.
        if (stopWoolBefore(ball, cell)) return;
        if (stop + 1 == line.end() || !outlastsWool(getElementSprite(cell))) break;
    }
    // With 1 step left and two lasting pieces ahead, stop - here is 3 and the count becomes max(1,
    // 3) - 1 = 2, just enough for the cells still to come. With 5 steps and a free next cell it
    // becomes 4.
    data->setClearCount(std::max(data->getClearCount(), static_cast<int>(stop - here)) - 1);
    rollWoolInto(ball, here[1]->getCell());
}

// A refusal also leaves its reason on the ball. moveWool skips a ball with either mark, but resets
// only the edge one.
bool CandyLayer::stopWoolBefore(WoolSprite* ball, Cell cell) {
    if (!getElementsLayerData()->InCurArea(cell.row, cell.col)) {
        ball->setIsReachedEdge(true);
        return true;
    }
    const TileData* tile = rules().getTileData(cell.row, cell.col);
    const ElementData* element = getElementsLayerData()->getElementData(cell.row, cell.col);
    const bool blocks = (tile && (tile->getIsCovered() || tile->getIsShrubed())) ||
                        (element && WoolData::canBlockWool(element->getElementType()));
    if (blocks) {
        ball->setIsBlocked(true);
        wool.blockedWoolSprites.emplace(GameKey::getKey(cell), ball);
    }
    return blocks;
}

void CandyLayer::rollWoolInto(WoolSprite* ball, Cell cell) {
    const RefPtr alive(ball);
    auto* data = ball->getData();
    const Cell from = data->getCell();
    ball->setIsRolling(true);
    rules().clearCloud(cell.row, cell.col, kCrushDelay, true, false);
    // The model moves at once and the animation follows, so the old cell had to be copied first.
    data->setCell(cell);
    // A ball that is passing over a lasting piece does not occupy the cell, which must then stay
    // with that piece.
    if (getElementSprite(from) == ball) {
        vacateCell(from);
        queueCell(from);
    }

    if (!getElementSprite(cell)) {
        occupyCell(ball);
        refill.emptyTiles.erase(GameKey::getKey(cell));
    } else if (auto* piece = getSprite<ClearableSprite>(cell)) {
        crushWithWool(piece, ball);
    }
    deleteOneLine(GameKey::getKey(from));

    // Until this lowers the flag, advanceWool leaves the ball alone, so the next step cannot start
    // early.
    const auto arrive = [this, ball] {
        ball->setIsRolling(false);
        deleteOneLine(GameKey::getKey(ball->getCell()));
        refreshOneWoolLine(ball, true);
    };
    if (WoolSprite* cup = cupAt(*this, *data, cell)) {
        ball->removeFromParent();
        cup->collectWool(from.row, from.col, ball);
        cup->setZOrder(BoardZ::Topmost);
        deleteOneLine(GameKey::getKey(cell));
        ball->runAction(after(kSecondsIntoCup, arrive));
    } else {
        SoundManager::playEffect(SoundEffect::WoolRoll);
        ball->runAction(sequence(moveTo(kSecondsPerCell, getTilePos(cell)), arrive));
    }
}

void CandyLayer::crushWithWool(ClearableSprite* piece, WoolSprite* ball) {
    const ElementType type = piece->getElementData()->getElementType();
    if (type == ElementType::Wool) return;
    // A drink takes no hit but on its lock, and must go on falling.
    if (type == ElementType::Drink && !piece->canClearNow()) return;

    elementStopRepairIgnoreAnything(piece->asMoveable(), false);
    if (piece->canClearNow()) {
        stampHit(piece, {ClearCause::NearOther, kCrushDelay, ball->getClearableElementData()});
        scorePiece(piece, kCrushDelay);
        piece->clearCompletely();
    } else if (std::ranges::count(wool.woolClearSprites, piece, &RefPtr<ClearableSprite>::get) == 0) {
        // handleWoolRoll tries the refusing piece again later; the count above keeps it from being
        // listed twice.
        wool.woolClearSprites.emplace_back(piece);
    }
}

}  // namespace game
