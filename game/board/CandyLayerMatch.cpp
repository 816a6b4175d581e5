/*
 * Clears matches on the candy layer, whether found by a scan of the board or made by a piece that
 * has just come to rest. A found group goes from clearMatch through clearElements to clearGroup,
 * which stamps, scores and clears the members inside the current window. Pieces whose match has to
 * wait are kept in recheckSprites, and handleClear tries them again. Members must carry their
 * marks before the group is cleared, because clearElements then resets those still at WillClear.
 */
#include <algorithm>

#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/CandyMatchingUtil.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/data/level/TileData.h"
#include "game/elements/pieces/DrinkSprite.h"

namespace game {

namespace {

/// Takes back the marks of the members whose clear did not begin.
void unmark(const GroupMatchingElements& match) {
    for (ElementData* member : match.getAllNormalElementData()) {
        // Any other status means the member has moved on, into its clear for instance, and setting
        // it to Idle would undo that.
        if (member->getElementStatus() != ElementStatus::WillClear) continue;
        member->setElementStatus(ElementStatus::Idle);
        // The effect planned by this match goes with the mark, or it would stay on a piece that is
        // idle again.
        if (auto* clearable = elementCast<ClearableElementData>(member)) clearable->setWillEffectType(EffectType::None);
    }
}

// Takes the list by value, so the group keeps its own members and order. clearGroup relies on the
// sorting when it picks the first and last member for the score.
ElementDataList inReadingOrder(ElementDataList members, const ElementsLayerData& window) {
    std::erase_if(members,
                  [&](const ElementData* member) { return !window.InCurArea(member->getRow(), member->getCol()); });
    std::ranges::sort(members, {}, [](const ElementData* member) { return member->getCell(); });
    return members;
}

}  // namespace

// Null in gives null out, and clearMatch accepts null, so checkMatchAndRepair can chain the two
// without a test.
GroupMatchingElements* CandyLayer::markMatchThrough(ElementSprite* sprite) {
    if (!sprite) return nullptr;
    return CandyMatchingUtil::checkNormalMatching(elementsLayerData, sprite->getElementData(), true, false);
}

void CandyLayer::clearMatch(GroupMatchingElements* match, bool addCombo) {
    if (!match) return;
    ElementMatchingQueue queue;
    queue.addGroupElements(match);
    clearElements(&queue, addCombo);
}

void CandyLayer::clearElements(ElementMatchingQueue* queue, bool addCombo) {
    if (!queue) return;
    for (GroupMatchingElements* match : queue->getAllGroups()) {
        if (!isSpentHatMatch(*match)) {
            // The exchange turns addCombo off after its first use, so a queue raises the combo at
            // most once. With three groups of which the first is a spent hat match, the second
            // raises it and the third does not.
            if (std::exchange(addCombo, false)) rules().addCombo();
            clearGroup(*match);
        }
        // Runs for skipped groups too, as their members would otherwise keep the WillClear mark.
        unmark(*match);
    }
}

bool CandyLayer::isSpentHatMatch(const GroupMatchingElements& match) {
    // Hats survive their match, so one of hats alone would be found again for ever.
    const ElementDataList& members = match.getAllNormalElementData();
    if (!std::ranges::all_of(members, &ElementData::is<HatData>)) return false;
    bool isSpent = true;
    // The loop does not stop at the first new hat, because every hat of the group has to be
    // recorded. If A is known and B and C are not, both are added and the result is false; the
    // same three then give true. An empty group counts as spent.
    for (const RefPtr<ElementData>& hat : members) {
        if (std::ranges::count(hatsMatchedThisMove, hat) > 0) continue;
        hatsMatchedThisMove.push_back(hat);
        isSpent = false;
    }
    return isSpent;
}

void CandyLayer::clearGroup(const GroupMatchingElements& match) {
    const ElementDataList members = inReadingOrder(match.getAllNormalElementData(), *elementsLayerData);
    if (members.empty()) return;
    const bool isVertical = std::ranges::all_of(
        members, [&](const ElementData* member) { return member->getCol() == members.front()->getCol(); });
    // One jammed member that may spread is enough to make all the cleared members spread jam.
    const bool spreadsJam = std::ranges::any_of(members, [this](const ElementData* member) {
        const auto [row, col] = member->getCell();
        return rules().isJamed(row, col) && !checkIfStopJamSpreading(row, col);
    });
    // The receiver is the member that is to take on the new effect. When it has a sprite, the
    // cleared pieces are sent to its position; otherwise they clear where they are.
    const ElementData* receiver = match.getWillSetCandyEffectData();
    const ElementSprite* gatherer = receiver ? getElementSprite(receiver->getCell()) : nullptr;

    int points = 0;
    for (const ElementData* member : members) {
        auto* piece = getSprite<ClearableSprite>(member->getCell());
        // A member skipped here keeps its WillClear mark until clearElements calls unmark.
        if (!piece || !member->getCanClear()) continue;
        stampHit(piece, {ClearCause::Match});
        ClearableElementData* data = piece->getClearableElementData();
        data->setClearByGroupID(match.getUUID());
        data->setSpreadJamVerticalAni(isVertical);
        data->setCanSpreadJam(spreadsJam);
        if (gatherer) {
            data->setClearToEffect(true);
            data->setClearToPos(gatherer->getPosition());
        }
        // The score is asked for with the size of the whole group in the window, skipped members
        // included. If one of five is skipped, four scores are added up, each for a group of five.
        points += rules().getScore(data, static_cast<int>(members.size()), data->getComboWhenClear());
        piece->clear();
    }
    rules().showScore(members.back()->getElementColor(), points, 0.0f, getTileWorldPos(members.front()->getCell()));
    SoundManager::playClearEffect(rules().getCombo());
}

// Returns true only if the match has to wait, which tells the caller to keep the sprite for
// another try. No match and a cleared match both give false.
bool CandyLayer::clearMatchOnceLanded(ElementSprite* sprite) {
    GroupMatchingElements* match =
        CandyMatchingUtil::checkNormalMatching(elementsLayerData, sprite->getElementData(), false, true);
    if (!match) return false;
    if (match->getIsNeedWaiting()) return true;
    // Set only once waiting is ruled out, so that clearElements finds marked members and can reset
    // the ones that do not clear.
    match->setElementWillClearStatus();
    clearMatch(match, true);
    return false;
}

void CandyLayer::checkMatchWhileEndMoveAndChange(ElementSprite* sprite) {
    if (!isOnBoard(sprite)) return;
    collectDrink(spriteCast<DrinkSprite>(sprite));
    if (clearMatchOnceLanded(sprite)) recheckSprites.emplace_back(sprite);
}

void CandyLayer::handleClear(float /*dt*/) {
    if (recheckSprites.empty()) return;
    // Loops over a copy, since a clear can lead to code that adds to or erases from
    // recheckSprites. The result can be ignored, as a piece that still waits is still in the list.
    for (ElementSprite* sprite : SpriteList<ElementSprite>(recheckSprites)) {
        if (isOnBoard(sprite)) clearMatchOnceLanded(sprite);
    }
    // Idle pieces on the board stay listed, and handleRepair gives a listed piece no rebound.
    std::erase_if(recheckSprites, [this](const ElementSprite* sprite) {
        return sprite->getStatus() != ElementStatus::Idle || !isOnBoard(sprite);
    });
}

void CandyLayer::checkMatchAndRepair() {
    for (ElementSprite* sprite : spritesInArea<ElementSprite>()) {
        collectDrink(spriteCast<DrinkSprite>(sprite));
        clearMatch(markMatchThrough(sprite), true);
    }
    // A cell that stayed empty in the last window must not draw pieces out of this one.
    std::erase_if(refill.emptyTiles, [this](const auto& entry) {
        return !elementsLayerData->InCurArea(entry.second->getRow(), entry.second->getCol());
    });
    // Comes after the old entries are dropped, so the repair starts from the open tiles of this
    // window.
    queueOpenTiles();
}

}  // namespace game
