// What follows the end of a clear: the piece leaves and its cell is taken over, or it has survived and carries on.

#include <algorithm>

#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/CandySprite.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/obstacles/DynamiteSprite.h"
#include "game/elements/obstacles/LampsSprite.h"
#include "game/elements/obstacles/MaltoseBoxSprite.h"
#include "game/elements/obstacles/SryupSprite.h"
#include "game/elements/obstacles/TieSprite.h"
#include "game/elements/pieces/GiftBoxSprite.h"
#include "game/elements/pieces/UmbrellaSprite.h"

namespace game {

namespace {

constexpr int kAboveTheBoard = 99;

/// Whether the hit that has just ended had lifted the piece above the board.
bool wasLifted(const ElementData* element) {
    // Uses the levels at which fireIfCharged lifts a laser or a vacuum. A matcha bottle counts
    // each time, and elementBackFromParent passes over one that was not lifted.
    if (const auto* laser = elementCast<LaserData>(element)) return laser->getCurrentLevel() == 1;
    if (const auto* vacuum = elementCast<VacuumsData>(element)) return vacuum->getCurrentLevel() == 0;
    return element->is<MatchaBottleData>();
}

// The world position is read while the node still has its old parent. A node at (30, 40) in an
// unscaled layer at (100, 0) is at (130, 40) in the world, and that point is then turned into the
// new parent's coordinates.
void moveKeepingPlace(Node* node, Node* newParent, Id z) {
    const Vec2 world = node->getWorldPosition();
    node->removeFromParent(false);
    newParent->addChildAt(node, newParent->toLocal(world), z);
}

}  // namespace

void CandyLayer::elementDidClear(ClearableSprite* sprite) {
    if (!sprite) return;
    const RefPtr alive(sprite);
    // Read once, so a status changed by elementGone can't send the piece on into elementSurvived
    // as well. Any status but these two ends here.
    const ElementStatus status = sprite->getStatus();
    if (status == ElementStatus::Gone) elementGone(sprite);
    if (status == ElementStatus::Idle) elementSurvived(sprite);
}

void CandyLayer::elementGone(ClearableSprite* sprite) {
    // Leaves the wool list before any early return, and the answer is kept because a piece freed
    // from syrup inherits the crushing.
    const bool crushed = std::erase(wool.woolClearSprites, sprite) > 0;
    // For these kinds nothing below runs, so whatever their cell needs is up to their own handler.
    if (runOwnReaction(sprite)) return;

    ElementData* data = sprite->getElementData();
    const Cell cell = data->getCell();
    auto* syrup = spriteCast<SryupSprite>(sprite);
    // The reference keeps the inner piece alive while it is taken out of the syrup and has no
    // parent.
    const RefPtr<ElementSprite> inside = syrup ? syrup->getElementSpriteInside() : nullptr;
    if (data->is<MatchaBottleData>()) spreadMatchaFromBottle(cell.row, cell.col);
    noticeClearedLace(sprite);

    // The cell has to be emptied before a successor takes it, since vacateCell would otherwise
    // wipe out the newcomer.
    vacateCell(cell);
    if (inside) inside->removeFromParent(false);
    sprite->removeFromParent();

    if (inside) {
        const auto* gone = elementCast<SryupData>(data);
        // The inner piece shares the syrup's fate if wool crushed it or if it was cleared
        // completely; otherwise it is only set free.
        takeOutOfSyrup(inside, *gone, crushed || gone->getIsClearCompletely());
    } else if (const auto waiting = pending.waitingPuzzlePieces.extract(GameKey::getKey(cell))) {
        // A puzzle piece waiting for this cell moves in, and extract takes it off the waiting list
        // in the same step.
        occupyCell(waiting.mapped());
    } else {
        // A toaster goes even from under a cover, which must go on keeping the refill out.
        reopenCell(cell);
    }
}

bool CandyLayer::runOwnReaction(ClearableSprite* sprite) {
    switch (sprite->getElementData()->getElementType()) {
        case ElementType::GiftBox: giftBoxDidClear(spriteCast<GiftBoxSprite>(sprite)); return true;
        case ElementType::MaltoseBox: maltoseBoxDidClear(spriteCast<MaltoseBoxSprite>(sprite)); return true;
        case ElementType::Umbrella: umbrellaDidClear(spriteCast<UmbrellaSprite>(sprite)); return true;
        case ElementType::Tie: tieDidClear(spriteCast<TieSprite>(sprite)); return true;
        case ElementType::Lamps: lampsDidClear(spriteCast<LampsSprite>(sprite)); return true;
        case ElementType::Dynamite: dynamiteDidClear(spriteCast<DynamiteSprite>(sprite)); return true;
        default: return false;
    }
}

void CandyLayer::takeOutOfSyrup(ElementSprite* inside, const ClearableElementData& syrup, bool crushed) {
    inside->setVisible(true);
    inside->setScale(1);
    addPiece(inside);
    occupyCell(inside);

    auto* clearable = spriteCast<ClearableSprite>(inside);
    // The syrup's record of full-screen clears passes to the piece inside, so the two count as one
    // target for them.
    if (clearable) {
        clearable->getClearableElementData()->setClearByFullScreenElementDatas(
            syrup.getClearByFullScreenElementDatas());
    }
    if (crushed && clearable && inside->getElementData()->getCanClear()) {
        // Joins the wool list instead of being checked for a match. A piece that can't be cleared
        // goes the ordinary way even when crushed.
        wool.woolClearSprites.emplace_back(clearable);
    } else {
        checkMatchNextFrame(inside);
    }
    if (auto* special = spriteCast<EffectSprite>(inside)) special->showSparkle(rules().isDoubleButterfly());
}

void CandyLayer::elementSurvived(ClearableSprite* sprite) {
    ElementData* data = sprite->getElementData();
    // A crystal that reached the releasing level starts again at 1, and the sprite is refreshed to
    // show it.
    if (auto* crystal = elementCast<CrystalData>(data);
        crystal && crystal->getCrystalLevel() >= kReleasingCrystalLevel) {
        crystal->setCrystalLevel(1);
        sprite->refreshSprite();
    }
    if (wasLifted(data)) elementBackFromParent(sprite);
    if (data->is<ToasterData>()) doWhenBreadCollect();
    noticeClearedLace(sprite);

    // Pieces on the wool list stop here: they neither move on, change nor match, as the wool still
    // has a claim on them.
    if (std::ranges::count(wool.woolClearSprites, sprite, &RefPtr<ClearableSprite>::get) > 0) return;
    const auto* candy = elementCast<CandyData>(data);
    // Interrupted movement comes first. A paused candy that is also due to become a special only
    // resumes here and is not changed in this call.
    if (auto* loose = spriteCast<MoveableSprite>(sprite); loose && loose->getIsMovingPaused()) {
        elementResumeRepair(loose);
    } else if (candy && candy->getChangingEffect() != EffectType::None) {
        candyToEffect(spriteCast<CandySprite>(sprite));
        // candyToEffect gives the cell to the special but leaves the candy sprite in the scene, so
        // it is removed by hand.
        sprite->removeFromParent();
    } else {
        checkMatchNextFrame(sprite);
    }
}

void CandyLayer::noticeClearedLace(ElementSprite* sprite) {
    if (!sprite->getElementData()->getLacingClear()) return;
    // The flag is used up here, so one cleared lace is reported once.
    sprite->getElementData()->setLacingClear(false);
    checkHABalloonSpriteCanRemoved(sprite);
    refreshHABalloonLineSprite();
}

void CandyLayer::checkMatchNextFrame(ElementSprite* sprite) {
    // The piece can be replaced or cleared before the call runs. The reference keeps it valid, and
    // isOnBoard drops it if it has lost its cell.
    laterInThisMove(0, [this, piece = RefPtr(sprite)] {
        if (isOnBoard(piece)) checkMatchWhileEndMoveAndChange(piece);
    });
}

void CandyLayer::unlistClearing(const ClearableSprite* sprite) {
    // Takes off a single entry; a piece listed for two hits stays listed until the second one
    // ends.
    const auto found = std::ranges::find(clearingSprites, sprite, &RefPtr<ClearableSprite>::get);
    if (found != clearingSprites.end()) clearingSprites.erase(found);
}

void CandyLayer::advanceElementForEffect(ElementSprite* sprite) {
    if (sprite && getParent()) moveKeepingPlace(sprite, getParent(), kAboveTheBoard);
}

void CandyLayer::elementBackFromParent(ElementSprite* sprite) {
    // Does nothing for a piece that was never lifted, so callers need not know whether it was.
    if (sprite && getParent() && sprite->getParent() == getParent()) {
        moveKeepingPlace(sprite, this, getElementZOrder(sprite));
    }
}

}  // namespace game
