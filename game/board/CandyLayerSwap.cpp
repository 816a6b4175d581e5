/*
 * Carries out swaps, of two pieces or of one piece with an empty cell, and judges them afterwards.
 * exchangeElements moves the pieces in the data first, then starts the slide and records the group
 * in swaps.exchangeGroups. The didExchange methods then look for a special combination, a match or
 * a special that goes off by itself. If they find one, doActionAfterSwapImmediately runs the
 * effects of a move and asks for its closing check; if not, the pieces slide back by the same two
 * steps of data and animation.
 */
#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/data/level/GameData.h"
#include "game/data/level/TileData.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/pieces/DrinkSprite.h"
#include "game/elements/pieces/HatSprite.h"

namespace game {

namespace {

bool canSwap(MoveableSprite* sprite) { return isFree(sprite) && sprite->getElementData()->getCanExchange(); }

/// The piece if it is a special that goes off without a partner, or null.
EffectSprite* asLoneSpecial(MoveableSprite* sprite) {
    // A SameColor piece is left out, so swapping it without a match or a special exchange does not
    // set it off.
    auto* special = spriteCast<EffectSprite>(sprite);
    return special && special->getEffectType() != EffectType::SameColor ? special : nullptr;
}

/// Whether the two become one as they meet, instead of changing places.
bool merges(MoveableSprite* a, MoveableSprite* b) {
    // Two SameColor pieces merge, and so do two specials of other types. A SameColor piece and
    // another special change places, as does any pair with a wrapped piece in it.
    const auto* first = spriteCast<EffectSprite>(a);
    const auto* second = spriteCast<EffectSprite>(b);
    return first && second && !first->getData()->isWrapped() && !second->getData()->isWrapped() &&
           (first->getEffectType() == EffectType::SameColor) == (second->getEffectType() == EffectType::SameColor);
}

Cell wayBackOf(const MoveableSprite* sprite) { return {sprite->getExchangeBackRow(), sprite->getExchangeBackCol()}; }

void letTutorialGoOn() {
    if (rules().getIsGuide()) rules().setWillNextGuide();
}

}  // namespace

void CandyLayer::exchangeElements(MoveableSprite* a, MoveableSprite* b) {
    if (!canSwap(a) || !canSwap(b)) return;
    rules().oneElementWillSwap();
    exchangeElementsForData(a, b);
    exchangeElementsForAni(a, b);
}

// Each piece must be free to swap already; the callers see to that.
void CandyLayer::exchangeElementsForData(MoveableSprite* a, MoveableSprite* b) {
    // Holds both pieces while occupyCell replaces one by the other on the board.
    const RefPtr<MoveableSprite> held[] = {a, b};
    const Cell cellOfA = a->getCell();
    // Both pieces get their new cells before either is entered on the board, so no cell is entered
    // from outdated data.
    a->getElementData()->setCell(b->getCell());
    b->getElementData()->setCell(cellOfA);
    for (MoveableSprite* piece : held) occupyCell(piece);
    a->setZOrder(BoardZ::Swapping);
}

void CandyLayer::exchangeElementsForAni(MoveableSprite* a, MoveableSprite* b) {
    stopHints();
    const bool isMerge = merges(a, b);
    // The data has been exchanged already, so a's cell is the one that b came from. In a merge b
    // gets that same target and stays put while a slides onto it.
    const Vec2 targetOfA = getTilePos(a->getCell());
    const Vec2 targetOfB = isMerge ? targetOfA : getTilePos(b->getCell());
    a->runExchangeAction(targetOfA, true);
    b->runExchangeAction(targetOfB, false);
    swaps.exchangeGroups.push_back({a, b});

    SoundManager::playEffect(SoundEffect::PopupClickAlt);
    if (isMerge) return;
    rules().playAnimation(a->getRow() == b->getRow() ? GameAnimation::CandySwapTurned : GameAnimation::CandySwap,
                          toWorld(targetOfA.lerp(targetOfB, 0.5f)));
}

void CandyLayer::exchangeElements(MoveableSprite* sprite, int row, int col) {
    if (!canSwap(sprite)) return;
    rules().oneElementWillSwap();
    stopHints();
    // Noted before slideInto overwrites the cell; didExchangeSingleElement needs it to send the
    // piece back or to refill the cell.
    sprite->setExchangeBackRow(sprite->getRow());
    sprite->setExchangeBackCol(sprite->getCol());
    slideInto(sprite, {row, col}, true);
    swaps.exchangeGroups.push_back({sprite});
    SoundManager::playEffect(SoundEffect::PopupClickAlt);
    // Keeps the rest of this touch from moving another piece.
    lockedAfterOneExchangesLock = true;
}

void CandyLayer::slideInto(MoveableSprite* sprite, Cell cell, bool isFront) {
    const RefPtr held(sprite);
    // Must come before setCell, as afterwards the piece no longer knows which cell it left. The
    // reference above keeps it alive while it stands in no cell.
    vacateCell(sprite->getCell());
    sprite->getElementData()->setCell(cell);
    occupyCell(sprite);
    sprite->runExchangeAction(getTilePos(cell), isFront);
}

void CandyLayer::didExchangeElements(const SwapGroup& group) {
    if (group.size() < 2 || !isFree(group[0]) || !isFree(group[1])) return;
    MoveableSprite* a = group[0];
    MoveableSprite* b = group[1];
    if (checkSpecialExchange(a, b)) return rules().oneElementSwapped();

    // Both matches are marked before either is cleared, because clearing the first could take away
    // pieces on which the second is judged.
    GroupMatchingElements* matchOfA = markMatchThrough(a);
    GroupMatchingElements* matchOfB = markMatchThrough(b);
    const bool firesA = matchOfA || asLoneSpecial(a);
    if (!firesA && !matchOfB && !asLoneSpecial(b)) return exchangeElementsBack(a, b);

    doActionAfterSwapImmediately();
    clearMatch(matchOfA, true);
    // After the swap each piece stands where the other came from, so the partner's cell is the one
    // this piece left.
    fireAlone(asLoneSpecial(a), b->getCell());
    // Gets true only when a set off nothing, so one swap passes true for a single match at most
    // when a fires.
    clearMatch(matchOfB, !firesA);
    fireAlone(asLoneSpecial(b), a->getCell());
    for (MoveableSprite* piece : group) collectDrink(spriteCast<DrinkSprite>(piece));
    rules().oneElementSwapped();
}

void CandyLayer::didExchangeSingleElement(MoveableSprite* sprite) {
    if (!sprite) return;
    const Cell origin = wayBackOf(sprite);
    GroupMatchingElements* match = markMatchThrough(sprite);
    if (!match && !asLoneSpecial(sprite)) return exchangeElementsBack(sprite, origin.row, origin.col);

    doActionAfterSwapImmediately();
    clearMatch(match, true);
    fireAlone(asLoneSpecial(sprite), origin);

    // The piece now fills a cell that was waiting as empty, so that cell leaves the list. The cell
    // it left is queued in its place, unless something has moved in meanwhile.
    refill.emptyTiles.erase(GameKey::getKey(sprite->getCell()));
    if (TileData* tile = rules().getTileData(sprite->getRow(), sprite->getCol())) tile->setIsDeadTile(false);
    if (!getElementSprite(origin)) queueCell(origin);
    rules().oneElementSwapped();
}

void CandyLayer::exchangeElementsBack(MoveableSprite* a, MoveableSprite* b) {
    if (!canSwap(a) || !canSwap(b)) return;
    // The piece that passed behind on the way out passes in front now.
    const auto [front, back] = a->getIsExchangeFront() ? std::pair(b, a) : std::pair(a, b);
    // The front piece goes first because exchangeElementsForData raises its first argument above
    // the others.
    exchangeElementsForData(front, back);
    front->runExchangeAction(getTilePos(front->getCell()), true);
    back->runExchangeAction(getTilePos(back->getCell()), false);
    swaps.exchangeBackGroups.push_back({a, b});
    letTutorialGoOn();
}

void CandyLayer::exchangeElementsBack(MoveableSprite* sprite, int row, int col) {
    // If another piece has taken the old cell during the slide, this one stays where it is.
    if (!canSwap(sprite) || getElementSprite(row, col)) return;
    const Cell left = sprite->getCell();
    slideInto(sprite, {row, col}, false);
    swaps.exchangeBackGroups.push_back({sprite});
    queueCell(left);
    letTutorialGoOn();
}

// The board may have changed around the two during the slides, so they can match now after all.
// Such a match is cleared without doActionAfterSwapImmediately, as the swap itself did not
// succeed.
void CandyLayer::didExchangeElementsBack(const SwapGroup& group) {
    if (group.size() < 2 || !isFree(group[0]) || !isFree(group[1]) || checkSpecialExchange(group[0], group[1])) return;
    GroupMatchingElements* matchOfA = markMatchThrough(group[0]);
    GroupMatchingElements* matchOfB = markMatchThrough(group[1]);
    clearMatch(matchOfA, true);
    clearMatch(matchOfB, true);
}

void CandyLayer::didExchangeSingleElementBack(MoveableSprite* sprite) { clearMatch(markMatchThrough(sprite), true); }

// Common to swaps that succeed and to a double tap on a special.
void CandyLayer::doActionAfterSwapImmediately() {
    GameData* run = rules().getCurrentGameData();
    if (!run) return;
    moveWool(false);
    resetHatCanCharge();
    resetToyBox();
    rules().checkAndSpreadButter();
    run->setButterWillSpread(true);
    // A turn still owed from the previous swap is made now, and only then is the next one
    // requested. In the opposite order the new request would be used up at once.
    rotateCompass();
    run->setCompassWillRotate(true);
    // Makes update call closeMove once the board has come to rest.
    isNeedCheck = true;
}

void CandyLayer::fireAlone(EffectSprite* special, Cell cameFrom) {
    if (!special) return;
    // Jam in either cell is enough. For a double tap both cells are the same.
    if (rules().isJamed(special->getRow(), special->getCol()) || rules().isJamed(cameFrom.row, cameFrom.col)) {
        special->getData()->setCanSpreadJam(true);
    }
    clearSingleEffect(special);
}

void CandyLayer::clearSingleEffect(EffectSprite* sprite) {
    if (!sprite) return;
    const auto [row, col] = sprite->getCell();
    // The cause follows from the type of the special; the one already noted in its data serves
    // where the type gives none. The piece is cleared last, after the hit, the cell and the score
    // have been dealt with.
    stampHit(sprite, {causeOfFiring(sprite->getEffectType()).value_or(sprite->getData()->getClearCause())});
    rules().triggerClear(row, col, 0.0f, ClearCause::Match, row, col);
    scorePiece(sprite, 0.0f);
    sprite->clear();
}

void CandyLayer::resetHatCanCharge() {
    for (HatSprite* hat : spritesInArea<HatSprite>()) hat->getData()->setCanCharge(true);
    hatsMatchedThisMove.clear();
}

}  // namespace game
