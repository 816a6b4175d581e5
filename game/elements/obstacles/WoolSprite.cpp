/*
 * Turns hits on a wool ball into a count of cells to roll, and draws both the ball and the cup
 * that takes it in. `clear` adds to the count in the record and raises a waiting flag, which
 * `update` lowers once the hit's delay has run out. The ball's clips follow `aniStatus`, while the
 * cup is a still picture whose depth order lets a ball drop behind its front.
 */
#include "game/elements/obstacles/WoolSprite.h"

#include <algorithm>
#include <array>

#include "engine/render/Sprite.h"
#include "game/data/player/ConstantRes.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

/// The order of things in a cup. A ball flies in above it and drops behind its front.
enum class CupZ { BallInside = 1, Front = 2, BallAbove = 3 };

/// How many cells a hit rolls a ball.
int cellsRolledBy(ClearCause cause) {
    // Counts from separate hits add up in the record: a hammer and then a row clear ask for 4 + 2
    // = 6 cells.
    switch (cause) {
        case ClearCause::Hammer: return 4;
        case ClearCause::Missile:
        case ClearCause::Row:
        case ClearCause::Column:
        case ClearCause::Bomb:
        case ClearCause::PlaneRow:
        case ClearCause::PlaneColumn: return 2;
        default: return 1;
    }
}

/// A ball's hop into the cup from that many rows below it; null from further away.
Action* hopFromColumn(Node* ball, int rowsBelow, Vec2 rest) {
    // Without a hop, `collectWool` leaves the ball where it was put, at full size.
    if (std::abs(rowsBelow) != 1) return nullptr;
    const bool fromBelow = rowsBelow > 0;
    const float height = fromBelow ? ConstantRes::getTileSize() + px(140) : px(100);
    // The depth changes at the top of the hop, between rise and fall, so the ball passes over the
    // rim and then sinks behind the front. Either way the hop lasts 0.3 seconds.
    return sequence(
        easeSineOut(moveBy(fromBelow ? 0.2f : 0.1f, {0, height})), [ball] { ball->setZOrder(CupZ::BallInside); },
        easeSineIn(moveTo(fromBelow ? 0.1f : 0.2f, rest)));
}

// Both control points are raised by one tile, at 10% and 70% of the way. With x going from 0 to
// 100, they lie at 10 and 70.
Action* hopFromSide(Vec2 start, Vec2 rest) {
    const Vec2 lift{0, ConstantRes::getTileSize()};
    return easeSineIn(bezierTo(0.3f, start + (rest - start) * 0.1f + lift, rest + (start - rest) * 0.3f + lift, rest));
}

}  // namespace

void WoolSprite::refreshSprite() {
    if (getData()->getIsEnd()) return showCup();
    showArmature(GameAnimation::Wool);
    playClip("Wait", true);
}

void WoolSprite::showCup() {
    if (!mainSprite) addPicture("GameElement/wool_whole.png");
    ElementSprite::refreshSprite();
    mainSprite->setZOrder(CupZ::Front);
}

void WoolSprite::clear() {
    // The order matters: `countsAsNewHit` notes the group as it checks it, so a hit refused by
    // `canClearNow` must not get that far.
    if (!canClearNow() || !countsAsNewHit()) return;
    WoolData* wool = getData();
    wool->setClearCount(wool->getClearCount() + cellsRolledBy(wool->getClearCause()));

    scheduleUpdate();
    isWaitngForCause = true;
    // The longest wait wins. A hit with a delay of 0.2 that comes while 0.5 is left keeps the 0.5.
    causeWaitTime = std::max(causeWaitTime, getClearDelay());
    runWillClear([this] { playActivateAni(); });
    reportBeginClear();
}

bool WoolSprite::countsAsNewHit() {
    const ClearCause cause = getData()->getClearCause();
    const ClearableElementData* clearer = getData()->getClearByElementData();
    // Other causes, and hits with no known clearer, count each time; just matches next door are
    // checked by group.
    if (!clearer || (cause != ClearCause::NearMatch && cause != ClearCause::NearSameColor)) return true;
    const int group = clearer->getClearByGroupID();
    if (std::ranges::count(clearedNearGroupIDs, group) > 0) return false;
    clearedNearGroupIDs.push_back(group);
    return true;
}

void WoolSprite::addCountWhenHide(ClearCause) {
    WoolData* wool = getData();
    const ClearCause cause = wool->getClearCause();
    const bool byFlyer =
        cause == ClearCause::Missile || cause == ClearCause::PlaneRow || cause == ClearCause::PlaneColumn;
    // Flying causes add 1 here, not the 2 that they add in `clear`; a hammer still adds 4.
    wool->setClearCount(wool->getClearCount() + (byFlyer ? 1 : cellsRolledBy(cause)));
}

void WoolSprite::update(float dt) {
    if (!isWaitngForCause) return;
    causeWaitTime -= dt;
    // A wait of exactly zero is not over yet, so even a hit without delay holds the flag until
    // time has passed.
    if (causeWaitTime >= 0) return;
    causeWaitTime = 0;
    isWaitngForCause = false;
    unscheduleUpdate();
}

void WoolSprite::collectWool(int row, int col, WoolSprite* ball) {
    // The ball starts at its own cell, expressed in the cup's container, so it doesn't jump when
    // it becomes a child of the cup.
    const Vec2 start = cellInContainer({row, col});
    const Vec2 rest = px(86, 150);
    container->addChildAt(ball, start, CupZ::BallAbove);

    Action* hop = nullptr;
    if (row == getRow()) {
        ball->setZOrder(CupZ::BallInside);
        hop = hopFromSide(start, rest);
    } else if (col == getCol()) {
        hop = hopFromColumn(ball, row - getRow(), rest);
    }
    if (hop) ball->runAction(together(hop, scaleTo(0.2f, 0.8f)));
}

void WoolSprite::cupDisappear() {
    setStatus(ElementStatus::Clearing);
    runAction(sequence(delay(0.4f), shrinkAway(), [this] { didClear(); }));
}

void WoolSprite::playWaitAni() { playMovement(WoolAniStatus::Waiting); }

void WoolSprite::playActivateAni() {
    if (aniStatus != WoolAniStatus::Activated) playMovement(WoolAniStatus::Activated);
}

void WoolSprite::playMovingAni() {
    if (aniStatus != WoolAniStatus::Moving) playMovement(WoolAniStatus::Moving);
}

void WoolSprite::playMoveEndAni() {
    if (aniStatus == WoolAniStatus::Arrived) return;
    playMovement(WoolAniStatus::Arrived);
    runAction(after(1, [this] {
        // If the ball has moved on within that second, its newer clip is left alone.
        if (aniStatus == WoolAniStatus::Arrived) playWaitAni();
    }));
}

void WoolSprite::playMovement(WoolAniStatus status) {
    // Indexed by the value of `WoolAniStatus`, so the two orders must stay the same.
    static constexpr std::array kMovements{"Wait", "WoolEffect1", "WoolEffect2", "WoolEffect3"};
    aniStatus = status;
    playClip(kMovements[static_cast<std::size_t>(status)], status != WoolAniStatus::Arrived);
}

}  // namespace game
