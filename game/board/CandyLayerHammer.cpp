/*
 * Carries out a hammer booster on the touched cell. The touch is turned into a cell and handed to
 * one of the two hammers, and the result tells whether the booster was used. The hits are set up
 * at once but timed to kSwingTime, so that they land with the hammer's head.
 */
#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/data/level/TileData.h"
#include "game/data/level/elements/CandyData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/ClearableSprite.h"
#include "game/elements/GameAnimation.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

/// From the touch until the hammer's head lands.
constexpr float kSwingTime = 0.83f;

// The y axis points up, so down is negative.
Vec2 halfATileDown() { return {0, -ConstantRes::getTileSize() / 2}; }

}  // namespace

bool CandyLayer::didTouchInWithItem(Vec2 worldPoint, BoostID booster) {
    const std::optional<Cell> cell = cellUnderTouch(worldPoint);
    const TileData* tile = cell ? rules().getTileData(cell->row, cell->col) : nullptr;
    // A touch outside the cells or on a hole does not use up the booster.
    if (!tile || tile->isHole()) return false;
    if (booster == BoostID::CrossHammer) return doItemCrossHammer(cell->row, cell->col);
    return booster == BoostID::Hammer && doItemHammer(cell->row, cell->col);
}

bool CandyLayer::doItemHammer(int row, int col) {
    // The cover is tried first and regardless of the piece, so one blow can strike both.
    const bool hitsCover = rules().triggerClear(row, col, kSwingTime, ClearCause::Hammer, row, col);
    auto* piece = getSprite<ClearableSprite>(row, col);
    const bool hitsPiece = isFree(piece) && piece->getElementData()->getCanClear();
    // Left before beginSwing, so a wasted touch does not stop the hints or set off a check of the
    // board.
    if (!hitsCover && !hitsPiece) return false;

    beginSwing();
    // Aims at the piece where it is drawn; a cover alone is hit at the centre of its tile.
    const Vec2 target = hitsPiece ? piece->getPosition() : getTilePos(row, col);
    rules().playAnimation(GameAnimation::Hammer, toWorld(target + halfATileDown() - px(0, 15)));
    if (!hitsPiece) return true;

    // The stamp and the group must be in place before clear() runs, as it takes no arguments that
    // could carry them.
    stampHit(piece, {ClearCause::Hammer, kSwingTime});
    piece->getClearableElementData()->setClearByGroupID(ClearableElementData::kNoGroup);
    scorePiece(piece, kSwingTime);
    piece->clear();
    SoundManager::playEffect(SoundEffect::Hammer);
    if (piece->getElementData()->is<CandyData>()) {
        // The hammer is heard at once, the match sound only when the blow lands.
        runAction(after(kSwingTime, [] { SoundManager::playEffect(SoundEffect::Match1); }));
    }
    return true;
}

bool CandyLayer::doItemCrossHammer(int row, int col) {
    beginSwing();
    SoundManager::playEffect(SoundEffect::Hammer);
    // There is no source record. The touched cell is included, and jam is not spread.
    clearCrossElements(row, col, kSwingTime, nullptr, true, false);
    rules().playAnimation(GameAnimation::CrossHammer, toWorld(getTilePos(row, col) + halfATileDown()));
    // The cross hammer counts as used on any cell that is not a hole, whatever lies there.
    return true;
}

void CandyLayer::beginSwing() {
    stopHints();
    resetHatCanCharge();
    rules().shakeTheTiles(1, kSwingTime);
    // A cover that takes the blow may be the last thing wanted, though no piece reports a clear.
    isNeedCheck = true;
    isReparing = true;
}

}  // namespace game
