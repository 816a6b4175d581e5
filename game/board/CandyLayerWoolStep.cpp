#include <algorithm>

#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/elements/MoveableSprite.h"
#include "game/elements/obstacles/CloudLayer.h"
#include "game/elements/obstacles/WoolSprite.h"

namespace game {

namespace {

/// A ball in its cup is shown there this long before it flies to the guest.
constexpr float kSecondsInCup = 0.5f;

bool isAtEndOfLine(const WoolSprite* ball) {
    const TilePosList& line = ball->getData()->getAllLinePos();
    return !line.empty() && line.back()->getCell() == ball->getCell();
}

/// Whether the ball stands on the border of the window beyond which its line ends.
bool isAtExit(const WoolSprite* ball, const ElementsLayerData& window) {
    const Cell end = ball->getData()->getAllLinePos().back()->getCell();
    return (end.row >= window.getCurEndRow() && ball->getRow() == window.getCurEndRow() - 1) ||
           (end.row < window.getCurStartRow() && ball->getRow() == window.getCurStartRow()) ||
           (end.col >= window.getCurEndCol() && ball->getCol() == window.getCurEndCol() - 1) ||
           (end.col < window.getCurStartCol() && ball->getCol() == window.getCurStartCol());
}

/// Whether a piece that refuses a hit now will take one when it is done with what it is doing.
bool willTakeAHit(ClearableSprite* piece) {
    const ElementData* element = piece->getElementData();
    if (element->getIsCovered() || element->getIsShrubed()) return false;
    return element->getCanClear() ? !isFree(piece) : element->getIsClouded();
}

/// A ball blows away the cloud over the cell that it rolls into, but a cloud that is still peeling from another hit
/// refuses the blow. It takes it once it is free again, or the piece under it would never be crushed.
void blowAwayCloudOver(const ClearableSprite& piece) {
    if (!piece.getElementData()->getIsClouded()) return;
    const CloudLayer* clouds = rules().getCloudLayer();
    ClearableSprite* cloud = clouds ? clouds->getSprite<ClearableSprite>(piece.getCell()) : nullptr;
    if (cloud && cloud->canClearNow()) rules().clearCloud(piece.getRow(), piece.getCol(), 0, true, false);
}

}  // namespace

std::vector<WoolSprite*> CandyLayer::woolsInArea() const {
    std::vector<WoolSprite*> balls = spritesInArea<WoolSprite>();
    balls.insert(balls.end(), wool.strandedWools.begin(), wool.strandedWools.end());
    return balls;
}

bool CandyLayer::moveWool(bool resetEdge) {
    bool started = false;
    for (const RefPtr<WoolSprite> ball : woolsInArea()) {
        if (resetEdge) ball->setIsReachedEdge(false);
        if (ball->getData()->getClearCount() < 1 || ball->getIsReachedEdge() || ball->getIsBlocked()) continue;
        if (std::ranges::count(wool.rollingWools, ball) > 0) continue;
        ball->setIsLock(true);
        ball->resetClearedNearGroupID();
        wool.rollingWools.push_back(ball);
        std::erase(wool.strandedWools, ball);
        isNeedCheck = started = true;
    }
    return started;
}

void CandyLayer::handleWoolRoll(float /*dt*/) {
    for (const RefPtr<ClearableSprite>& piece : SpriteList<ClearableSprite>(wool.woolClearSprites)) {
        if (isOnBoard(piece)) blowAwayCloudOver(*piece);
        const bool isDone = !isOnBoard(piece) || tryToCrush(piece, nullptr) || !willTakeAHit(piece);
        if (isDone) std::erase(wool.woolClearSprites, piece);
    }
    for (const RefPtr<WoolSprite>& ball : SpriteList<WoolSprite>(wool.rollingWools)) {
        if (!advanceWool(ball)) std::erase(wool.rollingWools, ball);
    }
}

bool CandyLayer::tryToCrush(ClearableSprite* piece, WoolSprite* ball) {
    if (piece->getElementData()->getCanClear()) elementStopRepairIgnoreAnything(piece->asMoveable(), false);
    // A piece refuses a second hit from the match that last hit it, but the ball cannot give up the cell.
    if (ball && isFree(piece)) piece->getClearableElementData()->setClearByGroupID(ClearableElementData::kNoGroup);
    if (!piece->canClearNow()) return false;
    stampHit(piece, {ClearCause::NearOther, 0.0f, ball ? ball->getData() : nullptr});
    scorePiece(piece, 0.0f);
    piece->clearCompletely();
    return true;
}

bool CandyLayer::advanceWool(WoolSprite* ball) {
    if (ball->getIsWaitngForCause() || ball->getIsRolling()) return true;
    if (!ball->getIsWaitngForDes()) {
        moveWoolOneTile(ball);
        if (ball->getIsRolling()) return true;
        if (isAtEndOfLine(ball)) {
            collectWool(ball);
            return false;
        }
    }

    ElementSprite* occupant = getElementSprite(ball->getCell());
    ball->setIsWaitngForDes(false);
    if (!occupant || occupant == ball) {
        settleWool(ball);
        return false;
    }
    if (outlastsWool(occupant)) return rollPastOccupant(ball);

    ball->setIsWaitngForDes(true);
    if (ClearableSprite* piece = occupant->asClearable()) tryToCrush(piece, ball);
    return true;
}

bool CandyLayer::rollPastOccupant(WoolSprite* ball) {
    WoolData* data = ball->getData();
    data->setClearCount(std::max(data->getClearCount(), 1));
    moveWoolOneTile(ball);
    if (!ball->getIsRolling()) wool.strandedWools.emplace_back(ball);
    return ball->getIsRolling();
}

void CandyLayer::settleWool(WoolSprite* ball) {
    occupyCell(ball);
    refill.emptyTiles.erase(GameKey::getKey(ball->getCell()));
    ball->unlock();
    if (ball->getIsBlocked()) return ball->playActivateAni();
    ball->playMoveEndAni();
    setOneWoolLineLighting(ball, false);
}

void CandyLayer::collectWool(WoolSprite* ball) {
    ball->setStatus(ElementStatus::Clearing);
    scorePiece(ball, 0.0f);

    auto* occupant = getSprite<WoolSprite>(ball->getCell());
    if (occupant && occupant->getData()->getIsEnd()) {
        rules().checkElementCanBeCollected(ball, kSecondsInCup);
        ball->playMoveEndAni();
        occupant->cupDisappear();
        clearingSprites.emplace_back(occupant);
        return;
    }
    rules().checkElementCanBeCollected(ball, 0.0f);
    if (occupant == ball) {
        vacateCell(ball->getCell());
        queueCell(ball->getCell());
    }
    ball->removeFromParent();
}

bool CandyLayer::checkWoolAllReachEdge() {
    // A cup without a line of its own has no edge to reach.
    std::vector<WoolSprite*> balls = woolsInArea();
    std::erase_if(balls, [](const WoolSprite* ball) { return ball->getData()->getAllLinePos().empty(); });
    return !balls.empty() &&
           std::ranges::all_of(balls, [this](const WoolSprite* ball) { return isAtExit(ball, *elementsLayerData); });
}

}  // namespace game
