/*
 * Carries a piece through a list of cells, one frame at a time. moveAlongPath stores the cells,
 * locks the piece and gives its data the destination at once, so the picture lags behind the data.
 * updateForMoving then advances it along the present leg, and at the end of a leg
 * moveToNextTilePos takes up the next cell. When the cells run out the piece snaps onto the last
 * one, but stays locked and Moving until a stop or pause method is called. On a portal leg a
 * mirror comes in at the far cell while the piece goes out.
 */
#include <algorithm>

#include "game/board/GameController.h"
#include "game/data/level/TileData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/MoveableSprite.h"
#include "game/elements/PortalPassage.h"
#include "game/ui/DirectionToVec2.h"

namespace game {
namespace {

/// An entry tile hands the speed of each new piece to the next, so that a stream of them falls as one.
void saveEntrySpeed(Cell cell, float velocity) {
    TileData* tile = rules().getTileData(cell.row, cell.col);
    if (tile && tile->getTileType() == TileType::Entry) tile->setSavedMoveVelocityForEnter(velocity);
}

// Rows count downwards and y upwards, so from row 2 to row 3 gives (0, -1). A diagonal such as (1,
// -1) is left longer than 1, and therefore takes no more time than a straight leg. Portal cells
// need not be neighbours, so there the exit direction counts.
Vec2 directionBetween(const TilePos& from, const TilePos& to) {
    if (to.getIsPortal()) return DirectionToVec2::getVec2WithDirection(from.getExitDirection());
    return {static_cast<float>(to.getCol() - from.getCol()), static_cast<float>(from.getRow() - to.getRow())};
}

}  // namespace

// With a path of C, B, A the piece stands on A, and the cells ahead become B, C.
void MoveableSprite::moveAlongPath(const TilePosList& path) {
    if (path.empty()) return;
    // A copy, as the caller's list may be our own.
    const TilePosList ahead(path.rbegin() + 1, path.rend());
    const RefPtr<TilePos> start = path.back();
    const Cell destination = path.front()->getCell();

    if (getStatus() == ElementStatus::Moving) {
        // A longer path is accepted only if it starts at the very TilePos object with which the
        // present one ends; an equal cell in another object is not enough.
        if (repairPath.empty() || repairPath.back().get() != start.get()) return;
        repairPath.insert(repairPath.end(), ahead.begin(), ahead.end());
        elementData->setCell(destination);
        return;
    }
    if (getStatus() != ElementStatus::Idle && getStatus() != ElementStatus::Stopped) return;

    stopHintAction();
    // The piece was snapped onto its cell when the path ran out. Putting it back where it had
    // really got to keeps the motion even.
    if (getStatus() == ElementStatus::Stopped) setPosition(pathEndPos);
    setStatus(ElementStatus::Moving);
    setIsLock(true);
    repairPath = ahead;
    if (!currentTilePos) currentTilePos = start;
    elementData->setCell(destination);
}

// Falling along (0, -1) towards y 100, a point at y 97 gives (-3) * (-1) = 3, which is above 0:
// the target has been passed.
bool MoveableSprite::hasReached(Vec2 point, Vec2 target) const {
    // A leg without a direction leads nowhere, so it must not be waited for.
    return point == target || direction == Vec2() || (point - target).dot(direction) > 0;
}

void MoveableSprite::updateForMoving(float dt) {
    if (repairPath.empty()) return;
    if (!nextTilePos) moveToNextTilePos();

    Vec2 point = getPosition() + direction * (moveVelocity * dt);
    moveVelocity =
        std::min(moveVelocity + ConstantRes::getElementMoveGravity() * dt, ConstantRes::getElementMaxMoveVelocity());
    if (isMovingToEnter) setVisible(true);

    const bool viaPortal = nextTilePos->getIsPortal();
    const Vec2 cellCenter = nextTilePos->getPosition();
    // The piece itself never crosses to the far cell. It leaves one cell in the exit direction,
    // and is then moved over.
    const Vec2 legEnd =
        viaPortal ? currentTilePos->getPosition() + cellStep(currentTilePos->getExitDirection()) : cellCenter;
    if (!hasReached(point, legEnd)) {
        setPosition(point);
        if (viaPortal) placeMirror();
        return;
    }

    if (viaPortal) {
        // Keeps the overshoot: 3 units past the end of the leg become 3 units past the middle of
        // the far cell.
        point += cellCenter - legEnd;
        nextTilePos->setIsPortal(false);
        endPortal();
    }
    setPosition(point);
    // Must come before moveToNextTilePos, which takes the front of the list and would otherwise
    // pick the same cell again.
    repairPath.erase(repairPath.begin());
    // Comes before the next cell is taken up, since it needs currentTilePos to be still the cell
    // of entry, and since moveToNextTilePos sets no direction while the piece is entering.
    if (isMovingToEnter) finishEntering();
    moveToNextTilePos();
    if (nextTilePos) return;

    // The unsnapped point is kept for a path that may follow.
    pathEndPos = point;
    originPosBeforeBound = cellCenter;
    setPosition(cellCenter);
}

void MoveableSprite::finishEntering() {
    isMovingToEnter = false;
    saveEntrySpeed(currentTilePos->getCell(), moveVelocity);
    if (enterFinishedCallback) enterFinishedCallback(this);
}

void MoveableSprite::moveToNextTilePos() {
    if (repairPath.empty()) {
        currentTilePos = nextTilePos = nullptr;
        return;
    }
    if (nextTilePos) currentTilePos = nextTilePos;
    nextTilePos = repairPath.front();
    if (nextTilePos->getIsPortal()) beginPortal();
    // An entering piece keeps the direction that it was given.
    if (isMovingToEnter) return;

    const Vec2 before = std::exchange(direction, directionBetween(*currentTilePos, *nextTilePos));
    // Moves the resting place along with the fall, so that a push still under way ends at the new
    // cell.
    if (isBounding) originPosBeforeBound = nextTilePos->getPosition();
    // Without a turn there is no corner to correct. On a first leg during a bounce, the distance
    // comes from the bounce and not from travel.
    if (direction == before || (before == Vec2() && isBounding)) return;

    // What it has travelled past the corner counts along the new leg.
    const Vec2 corner = currentTilePos->getPosition();
    setPosition(corner + direction.normalized() * getPosition().distance(corner));
}

void MoveableSprite::beginPortal() {
    rules().playPortalAnimation(currentTilePos->getRow(), currentTilePos->getCol());
    MoveableSprite* mirror = createAMirrorSprite();
    replaceMirror(mirror);
    placeMirror();
    if (beginPortalCallback) beginPortalCallback(this, mirror);
}

void MoveableSprite::placeMirror() {
    if (!mirrorSprite) return;
    const Vec2 inwards = DirectionToVec2::getVec2WithDirection(nextTilePos->getEnterDirection());
    // With a tile size of 100 and 30 travelled, the mirror stands 70 short of the far cell's
    // middle.
    const float toGo = ConstantRes::getTileSize() - getPosition().distance(currentTilePos->getPosition());
    mirrorSprite->place(Anchor::Center, nextTilePos->getPosition() - inwards * toGo);
}

void MoveableSprite::endPortal() {
    // The callback is told while the mirror is still held; afterwards it is let go.
    if (endPortalCallback) endPortalCallback(this, spriteCast<MoveableSprite>(mirrorSprite));
    replaceMirror(nullptr);
}

void MoveableSprite::stopMoveWithoutResetData() {
    setStatus(ElementStatus::Stopped);
    unlock();
}

void MoveableSprite::stopMoveAndResetMoveData() {
    setStatus(ElementStatus::Idle);
    unlock();
    // The speed of landing is kept for rebound, and the next fall starts slowly again.
    lastMoveVelocity = std::exchange(moveVelocity, ConstantRes::getElementStartMoveVelocity());
    saveEntrySpeed(getCell(), moveVelocity);
    direction = pathEndPos = Vec2();
    if (mirrorSprite) endPortal();
}

// Keeps the path, the cells and the speed.
void MoveableSprite::pauseMoving() {
    isMovingPaused = true;
    setStatus(ElementStatus::Idle);
    unlock();
}

}  // namespace game
