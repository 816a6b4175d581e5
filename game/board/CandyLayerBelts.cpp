/*
 * Moves pieces along a belt and settles the board once they have all arrived. The pieces under way
 * are shared through conveyingSprites: conveyElements starts the ride, finishConvey marks one
 * arrival at a time, and the last arrival is passed on to rules(). allConveyFinished ends the ride
 * by emptying the list, unlocking the pieces and looking for matches.
 */
#include <algorithm>

#include "engine/render/Sprite.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/elements/obstacles/SryupSprite.h"
#include "game/elements/pieces/BlastCandySprite.h"
#include "vantrel2d/service/VLResValues.h"

namespace game {

namespace {

constexpr int kCarriedTargetZ = 3;

/// From the middle of a blast candy to the picture of what it wants.
Vec2 targetOffset() { return px(0, -45); }

// Hangs the target picture on the blast candy itself, so that it rides along; showTargetOnBoard
// returns it to the layer on arrival.
void carryTarget(BlastCandySprite* blastCandy) {
    Node* target = blastCandy->getTargetSprite();
    if (!target) return;
    target->removeFromParent(false);
    blastCandy->addChildAt(target, blastCandy->getContentCenter() + targetOffset(), kCarriedTargetZ);
}

}  // namespace

void CandyLayer::showTargetOnBoard(BlastCandySprite* blastCandy) {
    Node* target = blastCandy->getTargetSprite();
    if (!target) return;
    target->removeFromParent(false);
    addChildAt(target, getTilePos(blastCandy->getCell()) + targetOffset(), BoardZ::BlastCandyTarget);
}

bool CandyLayer::conveyElements(TilesLayerData* tiles) {
    const bool isMoving = ElementLayer::conveyElements(tiles);
    for (ElementSprite* sprite : conveyingSprites) {
        const auto* syrup = spriteCast<SryupSprite>(sprite);
        // A piece held in syrup is given the syrup's cell, so that the two agree on where they
        // are.
        if (ElementSprite* inside = syrup ? syrup->getElementSpriteInside() : nullptr) {
            inside->getElementData()->setCell(syrup->getCell());
        }
        if (auto* blastCandy = spriteCast<BlastCandySprite>(sprite)) carryTarget(blastCandy);
    }
    queueOpenTiles();
    isNeedCheck = true;
    return isMoving;
}

void CandyLayer::finishConvey(ElementSprite* sprite) {
    if (!sprite) return;
    if (auto* blastCandy = spriteCast<BlastCandySprite>(sprite)) showTargetOnBoard(blastCandy);
    sprite->setIsConveyingEndTempMark(true);
    sprite->getElementData()->setIsClouded(rules().isClouded(sprite->getRow(), sprite->getCol()));
    // With three pieces under way, the first two reports still find an unmarked one and stop here;
    // the third goes on.
    if (std::ranges::all_of(conveyingSprites, &ElementSprite::getIsConveyingEndTempMark)) {
        rules().elementLayerFinishConvey(this);
    }
}

void CandyLayer::allConveyFinished() {
    // The list is emptied first, so checkMatchAndRepair no longer finds these pieces in it.
    for (ElementSprite* sprite : std::exchange(conveyingSprites, {})) {
        sprite->setIsConveyingEndTempMark(false);
        sprite->setStatus(ElementStatus::Idle);
        sprite->unlock();
    }
    checkMatchAndRepair();
}

}  // namespace game
