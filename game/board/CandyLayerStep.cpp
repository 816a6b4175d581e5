/*
 * Runs the board's step on each frame and decides when a move is over. update first advances wool,
 * refilling and clearing, and goes further only when isBusy finds nothing under way. Then hats,
 * planes and blast candies get their turn, and whatever they start makes the board wait again.
 * Once nothing fires and no belt is due, closeMove settles the move that isNeedCheck announced: it
 * tests the leave condition, makes sure of a next move or fails the level. The frames that get
 * through all this count towards the hint and the wind.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/HintResult.h"
#include "game/board/Hit.h"
#include "game/config/CellShapes.h"
#include "game/config/ConditionCfg.h"
#include "game/data/level/GameData.h"
#include "game/data/level/GamePageData.h"
#include "game/elements/obstacles/ToyBoxSprite.h"
#include "game/elements/pieces/BlastCandySprite.h"
#include "game/elements/pieces/CompassSprite.h"
#include "game/elements/pieces/DrinkSprite.h"
#include "game/elements/pieces/HatSprite.h"
#include "game/elements/pieces/PlaneSprite.h"

namespace game {

namespace {

constexpr float kSecondsUntilHint = 5.0f;
constexpr float kSecondsBetweenGusts = 8.0f;
constexpr float kHatReleaseTime = 0.5f;

/// Whether play goes on in this window after the move.
bool staysHere(const GameData& run) {
    return run.getGameStatus() == GameStatus::Playing && !run.getWillWin() && !run.getWillMoveTile();
}

}  // namespace

void CandyLayer::update(float dt) {
    GameData* run = rules().getCurrentGameData();
    if (!run) return;
    expireDoubleTap();
    handleWoolRoll(dt);
    handleRepair(dt);
    handleClear(dt);

    // The checks stop at the first one that does something, so planes wait for the hats' effects
    // to finish and blast candies wait for both.
    if (isBusy() || releaseHatPower() || checkAllPlane() || checkAllBlastCandy()) return;
    // The compasses and the end of the move wait for a later frame, after the belts have had their
    // turn.
    if (run->getWillConvey()) return rules().conveyElements();
    rotateCompass();
    if (isNeedCheck) closeMove(*run);
    passIdleTime(dt);
}

void CandyLayer::closeMove(GameData& run) {
    // Cleared before the work below, because checkEmptyTiles may raise it again. The move then
    // stays open and this method runs anew once the board has settled.
    isNeedCheck = false;
    resetToyBox();
    checkEmptyTiles();
    if (isNeedCheck || moveWool(false)) return;

    rules().checkIceStickCanCollect();
    if (meetsLeaveCondition(run)) run.setWillMoveTile(true);
    // The level's last window may have a leave condition too. Play simply goes on there.
    if (!rules().hasSomewhereToGo()) run.setWillMoveTile(false);

    // The order of the conditions matters: ensureAMove may recolour the board, so it must not run
    // when the level is won or the window is about to change.
    const bool isDead = staysHere(run) && !ensureAMove();
    isReparing = false;
    if (isDead) {
        rules().failedCauseNoMatch();
    } else {
        rules().repairAndClearFinished();
    }
    hint.idleTime = 0.0f;
}

bool CandyLayer::meetsLeaveCondition(const GameData& run) {
    const CheckpointData* checkpoint = run.getCurrentGamePageData()->getCurCheckpointData();
    const ConditionCfg* condition = checkpoint ? checkpoint->getLeaveConditionCfg() : nullptr;
    // Without a checkpoint or a condition the type is None, and the window is not left this way.
    switch (condition ? condition->getConditionType() : ConditionType::None) {
        case ConditionType::WoolAtEdge: return checkWoolAllReachEdge();
        case ConditionType::DrinksAtEdge: return checkDrinkAllReachEdge();
        default: return false;
    }
}

void CandyLayer::passIdleTime(float dt) {
    hint.idleTime += dt;
    hint.windTime += dt;
    // The idle time keeps growing while the hint is shown. It is stopHint or the end of a move
    // that sets it back to zero, whereas the wind restarts its own count after each gust.
    if (hint.idleTime > kSecondsUntilHint) showHint();
    if (hint.windTime > kSecondsBetweenGusts) {
        hint.windTime = 0.0f;
        rules().showWind();
    }
}

// Fires every free hat that is due in the same frame, and returns whether there was one, so that
// update waits for the effects.
bool CandyLayer::releaseHatPower() {
    bool fired = false;
    for (HatSprite* hat : spritesInArea<HatSprite>()) {
        HatData* data = hat->getData();
        if (!isFree(hat) || !data->getWillRelease()) continue;
        // Taken back before the sweep, so the hat fires once for each time it is charged.
        data->setWillRelease(false);
        data->setHatLevel(1);
        data->setClearByGroupID(ClearableElementData::kNoGroup);
        hat->releasePower();
        // The RefPtr keeps the hat alive for the half second until the call, even if the board
        // lets go of it meanwhile.
        laterInThisMove(kHatReleaseTime, [this, held = RefPtr(hat)] { hatPowerReleased(held); });
        SoundManager::playEffect(SoundEffect::ClearRow);

        const auto [row, col] = hat->getCell();
        // Both sweeps share one signature, so a member pointer picks the hat's column or its row.
        // Whether the hat's own cell is jammed is passed along.
        const auto sweep = data->getIsCol() ? &CandyLayer::clearColElements : &CandyLayer::clearRowElements;
        (this->*sweep)(row, col, 0.0f, data, false, rules().isJamed(row, col));
        fired = true;
    }
    return fired;
}

bool CandyLayer::checkAllPlane() {
    bool tookOff = false;
    for (PlaneSprite* plane : spritesInArea<PlaneSprite>()) {
        if (plane->getIsLock() || !plane->getData()->willTakeOff()) continue;
        planeTakeOff(plane);
        tookOff = true;
    }
    return tookOff;
}

bool CandyLayer::checkAllBlastCandy() {
    const GameData* run = rules().getCurrentGameData();
    if (!run || run->getGameStatus() == GameStatus::LastBonus) return false;
    bool wentOff = false;
    for (BlastCandySprite* blastCandy : spritesInArea<BlastCandySprite>()) {
        if (blastCandy->getIsLock()) continue;
        // Done for every unlocked blast candy, including those that do not go off now, so the mark
        // does not outlast this check.
        blastCandy->getData()->setJustBlasted(false);
        if (!blastCandy->getData()->isActived()) continue;
        blastCandyActivate(blastCandy);
        wentOff = true;
    }
    return wentOff;
}

void CandyLayer::rotateCompass() {
    GameData* run = rules().getCurrentGameData();
    // The flag is raised by a swap and used up here, so the compasses turn once for each swap. A
    // locked compass misses that turn.
    if (!run || !run->getCompassWillRotate()) return;
    for (CompassSprite* compass : spritesInArea<CompassSprite>()) {
        if (!compass->getIsLock()) compass->rotatePointer();
    }
    run->setCompassWillRotate(false);
}

void CandyLayer::resetToyBox() {
    for (ToyBoxSprite* box : getSprites<ToyBoxSprite>()) box->autoClose();
}

bool CandyLayer::checkDrinkAllReachEdge() {
    std::vector<DrinkSprite*> drinks = spritesInArea<DrinkSprite>();
    // Drinks that are not idle have no say. If none remain the answer is false, although all_of
    // would be true for an empty list.
    std::erase_if(drinks, [](const DrinkSprite* drink) { return drink->getStatus() != ElementStatus::Idle; });
    return !drinks.empty() && std::ranges::all_of(drinks, [this](const DrinkSprite* drink) {
        const TileData* tile = rules().getTileData(drink->getRow(), drink->getCol());
        if (!tile) return false;
        const TileData* farSide = tile->getExitPortalTileData();
        // A drink is at the edge when the next cell on its way, through a portal if its tile has
        // one, lies outside the current area. For example, a drink at 8,3 whose tile leads to 9,3
        // counts if the area ends with row 8.
        const Cell next = farSide ? farSide->getCell() : stepFrom(tile->getCell(), tile->getOutDirection());
        return !elementsLayerData->InCurArea(next.row, next.col);
    });
}

void CandyLayer::collectDrink(DrinkSprite* drink) {
    // Null is expected: didExchangeElements passes the result of a cast for each swapped piece,
    // and most pieces are not drinks.
    if (!drink || drink->getData()->getLockLevel() > 0) return;
    const TileData* tile = rules().getTileData(drink->getRow(), drink->getCol());
    if (tile && tile->getTileType() == TileType::DrinkExit) drink->collect();
}

}  // namespace game
