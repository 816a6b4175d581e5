/*
 * Answers the callbacks that pieces raise when a swap ends, when they enter the board or pass a
 * portal, and while they are cleared. Swapped pieces are kept in groups, and a group is acted on
 * only when its last piece has arrived. Pieces that enter a portal are drawn under a clipping node
 * and return to the layer afterwards. A clear comes in three calls: the first lists the piece in
 * clearingSprites, the second sets off what its kind does to the board, and the third unlists it
 * and passes it to elementDidClear.
 */
#include <algorithm>

#include "engine/render/Clips.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/obstacles/BalloonSprite.h"
#include "game/elements/obstacles/CrystalSprite.h"
#include "game/elements/obstacles/GlobeSprite.h"
#include "game/elements/obstacles/LaserSprite.h"
#include "game/elements/obstacles/PuzzleSprite.h"
#include "game/elements/obstacles/TieSprite.h"
#include "game/elements/obstacles/VacuumsSprite.h"
#include "game/elements/obstacles/WoolSprite.h"

namespace game {

namespace {

constexpr float kCrystalReleaseDelay = 0.1f;
constexpr float kMaltoseSprayDelay = 0.2f;

/// Takes the sprite's group off the list if all its pieces have arrived; else the result is empty.
SwapGroup takeFinishedGroup(std::vector<SwapGroup>& groups, const MoveableSprite* sprite) {
    // In a swap of two, the first piece to arrive finds its partner not yet at SwapDone, so
    // nothing is taken. The second arrival finds both done and takes the group.
    const auto isFinished = [&](const SwapGroup& group) {
        const auto hasArrived = [](const MoveableSprite* piece) {
            return piece->getStatus() == ElementStatus::SwapDone;
        };
        return std::ranges::count(group, sprite, &RefPtr<MoveableSprite>::get) > 0 &&
               std::ranges::all_of(group, hasArrived);
    };
    const auto found = std::ranges::find_if(groups, isFinished);
    if (found == groups.end()) return {};
    // The group is off the list before the caller handles it, so a handler that looks through or
    // adds to the list won't meet it again.
    SwapGroup group = std::move(*found);
    groups.erase(found);

    // Undoes the lock set in moveableSpriteExchangeDone. A piece that arrives early stays locked
    // until the whole group is there.
    for (MoveableSprite* piece : group) {
        piece->unlock();
        piece->setStatus(ElementStatus::Idle);
        piece->setZOrder(CandyLayer::getElementZOrder(piece));
    }
    return group;
}

}  // namespace

void CandyLayer::moveableSpriteExchangeDone(MoveableSprite* sprite) {
    if (!sprite) return;
    // Lock and status come before the search, because the group counts as finished only if this
    // sprite is at SwapDone too.
    sprite->setIsLock(true);
    sprite->setStatus(ElementStatus::SwapDone);

    // Swaps forth are looked through first, and the swaps back only if none of those is finished.
    // A group of one is a piece that moved without a partner.
    if (const SwapGroup forth = takeFinishedGroup(swaps.exchangeGroups, sprite); forth.size() == 1) {
        didExchangeSingleElement(sprite);
    } else if (!forth.empty()) {
        didExchangeElements(forth);
    } else if (const SwapGroup back = takeFinishedGroup(swaps.exchangeBackGroups, sprite); back.size() == 1) {
        didExchangeSingleElementBack(sprite);
    } else if (!back.empty()) {
        didExchangeElementsBack(back);
    }
}

void CandyLayer::clip(MoveableSprite* sprite) {
    // A piece already under the clipping node is left alone, so clipping it twice changes nothing.
    if (!sprite || sprite->getParent() == refill.enterClippingNode) return;
    sprite->removeFromParent(false);
    refill.enterClippingNode->addChild(sprite);
    refill.enterClippingNode->setVisible(true);
}

// A null sprite is allowed and still hides the clipping node if it is empty.
void CandyLayer::unclip(MoveableSprite* sprite) {
    if (sprite) {
        sprite->removeFromParent(false);
        addChild(sprite, getElementZOrder(sprite));
    }
    hideUnusedClipping();
}

void CandyLayer::hideUnusedClipping() {
    // The node stays visible while another piece is still entering or passing a portal inside it.
    if (StencilClip* node = refill.enterClippingNode; node && node->getChildCount() == 0) node->setVisible(false);
}

void CandyLayer::newElementFinishEnter(MoveableSprite* sprite) { unclip(sprite); }

void CandyLayer::elementBeginPortal(MoveableSprite* sprite, MoveableSprite* mirror) {
    clip(sprite);
    clip(mirror);
}

void CandyLayer::elementEndPortal(MoveableSprite* sprite, MoveableSprite* mirror) {
    // The mirror goes first, since unclip hides the clipping node only when it has no children
    // left.
    if (mirror) mirror->removeFromParent();
    unclip(sprite);
}

void CandyLayer::clearableSpriteBeginClear(ClearableSprite* sprite) {
    if (!sprite) return;
    // Set ahead of the early return, so a wool hit asks for a check as well.
    isNeedCheck = true;
    // A ball's hit has no end of its own: it is the roll that keeps the move open.
    if (spriteCast<WoolSprite>(sprite)) return;

    auto* tie = spriteCast<TieSprite>(sprite);
    // A tie is listed once however often it is hit. Other pieces get one entry for each call, and
    // unlistClearing takes off one entry for each clear that ends.
    if (!tie || std::ranges::count(clearingSprites, RefPtr(sprite)) == 0) clearingSprites.emplace_back(sprite);
    if (tie) clearLinkedTies(tie);
}

void CandyLayer::clearableSpriteWillClear(ClearableSprite* sprite) {
    if (!sprite) return;
    const ElementStatus status = sprite->getStatus();
    switch (sprite->getElementData()->getElementType()) {
        case ElementType::Candy:
            // A hit that leaves the candy in another status, such as one that only takes off a
            // cover, does not reach the neighbours.
            if (status == ElementStatus::Clearing || status == ElementStatus::BecomingSpecial) checkNearByClear(sprite);
            break;
        case ElementType::Effect:
            // The effect is checked whatever the status, but the neighbours are touched only when
            // the piece itself is clearing.
            checkCandyEffect(spriteCast<EffectSprite>(sprite));
            if (status == ElementStatus::Clearing) checkNearByClear(sprite);
            break;
        case ElementType::Balloon: checkBalloonEffect(spriteCast<BalloonSprite>(sprite)); break;
        case ElementType::Wool: setOneWoolLineLighting(spriteCast<WoolSprite>(sprite), true); break;
        case ElementType::Globe: checkGlobeEffect(spriteCast<GlobeSprite>(sprite)); break;
        case ElementType::Puzzle: puzzleFlyPiece(spriteCast<PuzzleSprite>(sprite)); break;
        case ElementType::MatchaBottle:
            if (status == ElementStatus::Peeling) advanceElementForEffect(sprite);
            // Lifted above the board while it peels; elementSurvived brings it back down.
            break;
        case ElementType::MaltoseBox:
            if (status != ElementStatus::Clearing) break;
            rules().addMaltoseFromBox(sprite->getRow(), sprite->getCol(), kMaltoseSprayDelay);
            break;
        default: fireIfCharged(sprite);
    }
}

void CandyLayer::fireIfCharged(ClearableSprite* sprite) {
    // Each kind has its own mark for being charged: a crystal at or above the releasing level, a
    // vacuum at 0, a laser at 1. The last two must agree with wasLifted, or a lifted piece would
    // not be put back under the layer.
    if (auto* crystal = spriteCast<CrystalSprite>(sprite)) {
        if (crystal->getData()->getCrystalLevel() < kReleasingCrystalLevel) return;
        laterInThisMove(kCrystalReleaseDelay, [this, held = RefPtr(crystal)] { releaseCandyFromCrystal(held); });
    } else if (auto* vacuum = spriteCast<VacuumsSprite>(sprite); vacuum && vacuum->getData()->getCurrentLevel() == 0) {
        doVacuumsClear(vacuum);
        advanceElementForEffect(vacuum);
    } else if (auto* laser = spriteCast<LaserSprite>(sprite); laser && laser->getData()->getCurrentLevel() == 1) {
        doLaserClear(laser);
        advanceElementForEffect(laser);
    }
}

void CandyLayer::clearableSpriteDidClear(ClearableSprite* sprite) {
    if (!sprite) return;
    // Unlisting and elementDidClear can both drop references to the piece, so one is held here
    // until the end.
    const RefPtr held(sprite);
    unlistClearing(sprite);
    elementDidClear(sprite);
    // The cleared piece may have been the last child of the clipping node.
    hideUnusedClipping();
}

}  // namespace game
