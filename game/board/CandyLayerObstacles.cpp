// Obstacles that span or link cells, and the smaller reactions of the rest.

#include <algorithm>

#include "engine/action/Actions.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/data/level/GameData.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/obstacles/HABalloonSprite.h"
#include "game/elements/obstacles/LampsSprite.h"
#include "game/elements/obstacles/MaltoseBoxSprite.h"
#include "game/elements/obstacles/TieSprite.h"
#include "game/elements/obstacles/ToasterSprite.h"
#include "game/elements/pieces/HatSprite.h"
#include "game/level/RoleSprite.h"
#include "game/level/TargetSprite.h"

namespace game {

namespace {

constexpr float kSecondsBetweenTies = 0.2f;
/// What a matcha bottle stands for in a butter target, until its spill is counted cell by cell.
constexpr int kButterPerBottle = 9;

}  // namespace

// Each cell is vacated before it is reopened, and the repair begins after the last one, so it
// finds the whole area open. With an empty list the sprite goes but no cell is touched, which
// umbrellaDidClear uses.
void CandyLayer::removeObstacle(ElementSprite* sprite, const std::vector<Cell>& cells) {
    sprite->removeFromParent();
    for (const Cell cell : cells) {
        vacateCell(cell);
        reopenCell(cell);
    }
    beginToRepair();
}

void CandyLayer::maltoseBoxDidClear(MaltoseBoxSprite* box) {
    const auto* data = box ? box->getData() : nullptr;
    if (data) removeObstacle(box, data->getOccupiedTiles());
}

void CandyLayer::lampsDidClear(LampsSprite* lamps) {
    const auto* data = lamps ? lamps->getData() : nullptr;
    if (data) removeObstacle(lamps, data->getOccupiedTiles());
}

void CandyLayer::clearLinkedTies(TieSprite* tie) {
    const auto* data = tie ? tie->getData() : nullptr;
    // Links are followed only while this tie is itself clearing.
    if (!data || data->getElementStatus() != ElementStatus::Clearing) return;

    std::vector<TieSprite*> partners;
    for (const TilePos* pos : data->getAllLinkedPos()) {
        if (auto* partner = getSprite<TieSprite>(pos->getCell())) partners.push_back(partner);
    }
    // Every partner forgets this tie before any of them is cleared, so a partner's clear cannot
    // come back along the same link.
    for (TieSprite* partner : partners) {
        partner->getData()->removeLinkedTilePos(data->getRow(), data->getCol());
    }
    for (TieSprite* partner : partners) {
        ClearableElementData* linked = partner->getClearableElementData();
        // Idle and peeling partners are taken along; one in any other state is left to what it is
        // doing.
        if (!linked->isIdle() && linked->getElementStatus() != ElementStatus::Peeling) continue;
        // The wait grows by one step per link. A tie with a delay of 0.5 seconds gives its
        // partners 0.7.
        linked->setClearDelay(data->getClearDelay() + kSecondsBetweenTies);
        partner->clearAllCauseLinkedTie();
    }
    for (Node* line : tie->getAllLineSprites()) {
        // The line shrinks in width only, and starts when the tie's own delay is over.
        line->runAction(sequence(delay(data->getClearDelay()), scaleTo(0.1f, 0.001f, line->getScaleY()), removeSelf()));
    }
}

void CandyLayer::tieDidClear(TieSprite* tie) {
    if (!tie) return;
    removeObstacle(tie, {tie->getCell()});
    unlistClearing(tie);
}

void CandyLayer::checkHABalloonSpriteCanRemoved(ElementSprite* element) {
    // The search also does the work: removeLinkedElement takes the element off the balloon that
    // holds it, and its true result ends the search there.
    const auto holder = std::ranges::find_if(
        links.haBalloonSprites, [element](HABalloonSprite* balloon) { return balloon->removeLinkedElement(element); });
    if (holder == links.haBalloonSprites.end() || !(*holder)->readyToFlyAway()) return;

    // Keeps the balloon alive after it leaves the list and its parent, since it is still scored,
    // collected and asked for its cell.
    const RefPtr balloon = *holder;
    links.haBalloonSprites.erase(holder);
    scorePiece(balloon, 0);
    rules().checkElementCanBeCollected(balloon, 0);
    removeObstacle(balloon, {balloon->getCell()});
}

void CandyLayer::spreadMatchaFromBottle(int row, int col) {
    RoleSprite* guest = rules().getFirstRoleSpriteCollectButter();
    TargetSprite* icon = guest ? guest->getTargetSprite() : nullptr;
    if (TargetItemData* target = icon ? icon->getTargetItemData() : nullptr) {
        // The bottle's worth is taken off before the spill adds its cells, so butter is not
        // counted twice. A number of 20 becomes 11 here.
        target->setTargetCollectNum(target->getTargetCollectNum() - kButterPerBottle);
    }
    // Done even when no guest collects butter, and before the spread begins.
    if (GameData* run = rules().getCurrentGameData()) run->setButterWillSpread(false);
    rules().spreadButterFromBottle(row, col);
}

void CandyLayer::doWhenBreadCollect() {
    const GameData* run = rules().getCurrentGameData();
    if (!run) return;
    if (run->getCurrentTargetItem(TargetCollectType::Toaster)) {
        // Another guest who wants toast may have come in since the sweep was put off.
        pending.toasterClearPending = false;
    } else {
        clearAllToaster();
    }
}

void CandyLayer::clearAllToaster() {
    const std::vector<ToasterSprite*> toasters = spritesInArea<ToasterSprite>();
    // One peeling toaster puts off the sweep for all of them, and the flag records that it is
    // still due. If there are no toasters, the flag is cleared.
    pending.toasterClearPending = std::ranges::any_of(
        toasters, [](ToasterSprite* toaster) { return toaster->getStatus() == ElementStatus::Peeling; });
    if (pending.toasterClearPending) return;
    for (ToasterSprite* toaster : toasters) {
        if (toaster->getElementData()->isIdle()) toaster->clearAfterFinishTarget();
    }
}

void CandyLayer::hatPowerReleased(HatSprite* hat) {
    if (hat) {
        // The hat is released before the check, so the scan meets it as an idle piece. The check
        // runs even without a hat.
        hat->unlock();
        hat->setStatus(ElementStatus::Idle);
    }
    checkMatchAndRepair();
}

void CandyLayer::uncoverTilesWithPicnic(PicnicData* picnic) {
    // Counted down before the null test, so the count goes down even if the picnic is gone.
    --pending.clearingPicnicCount;
    if (!picnic) return;
    for (const Cell cell : picnic->getCoverdTiles()) {
        // The covers of all cells come off before the board is checked, so matches and refill see
        // the whole uncovered area.
        liftCover(cell);
        reopenCell(cell);
    }
    checkMatchAndRepair();
}

}  // namespace game
