/*
 * Checks that the board still offers a move and, if it does not, changes the candies' colours
 * until one turns up. ensureAMove drives the search, and shuffle alters the colours in the data
 * alone, so the sprites keep their old look until showShuffleEffect runs 0.75 seconds later. The
 * colours from before the first attempt are stored on the sprites, because the flight still has to
 * show them. The starting and stopping of hints lives here too, since the search for a move and
 * the search for a hint are the same one.
 */
#include "engine/action/Actions.h"
#include "engine/action/Eases.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/board/CandyLayer.h"
#include "game/board/CandyMatchingUtil.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/data/level/GameData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/CandySprite.h"
#include "game/ui/SpriteUtil.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {

namespace {

constexpr int kMostShuffles = 100;
/// The attempts up to this one keep the colours that the board has; later ones draw new colours.
constexpr int kLastExchangingShuffle = 50;
/// A candy that would match in every colour drawn so often keeps its own.
constexpr int kMostColorDraws = 50;
/// The banner comes down first.
constexpr float kShuffleEffectDelay = 0.75f;
// Shared by the fliers and the odd candy, whose two fades take 0.3 seconds each, so the whole
// effect ends together.
constexpr float kFlightTime = 0.6f;

std::vector<CandySprite*> shuffledCandiesOf(CandyLayer& board) {
    std::vector<CandySprite*> candies = board.spritesInArea<CandySprite>();
    std::erase_if(candies, [](CandySprite* candy) { return !isFree(candy) || !candy->getData()->canBeShuffled(); });
    return candies;
}

bool standsInMatch(const ElementsLayerData* layer, CandyData* candy) {
    return CandyMatchingUtil::checkNormalMatching(layer, candy, false, false) != nullptr;
}

// Writes each drawn colour into the candy and tests it in place; the first one that makes no match
// stays.
void recolorWithoutMatch(const ElementsLayerData* layer, CandyData* candy) {
    const ElementColor own = candy->getElementColor();
    for (int draw = 0; draw < kMostColorDraws; ++draw) {
        candy->setElementColor(rules().randomCandyColor());
        if (!standsInMatch(layer, candy)) return;
    }
    candy->setElementColor(own);
}

void exchangeColors(CandyData* a, CandyData* b) {
    const ElementColor colorOfA = a->getElementColor();
    a->setElementColor(b->getElementColor());
    b->setElementColor(colorOfA);
}

Sprite* pictureOf(ElementColor color) { return frameSprite(CandyData::getFrameName(color, CandyEffect::None)); }

/// Flies the old look of one candy to the cell of another, whose new colour it takes on the way.
void flyShuffled(CandyLayer& board, const CandySprite* from, CandySprite* to, Vec2 bow, float tintDelay) {
    // The target takes its new look at once but stays hidden until the flier lands on it.
    to->refreshSprite();
    to->setVisible(false);

    // The old look is built from the stored colour and not from the sprite: in a pair, the first
    // call has already refreshed the candy from which the second call takes off.
    Sprite* flier =
        board.addChildAt(pictureOf(from->getOriginColorBeforeShuffle()), from->getPosition(), BoardZ::Topmost);
    // Otherwise the flier's own fade-out would take its child, the new look, with it.
    flier->setCascadeOpacity(false);
    Sprite* newLook = flier->addChildAt(pictureOf(to->getData()->getElementColor()), flier->getContentCenter());
    newLook->setOpacity(0);
    newLook->runAction(sequence(delay(tintDelay), fadeIn(0.2f)));

    flier->runAction(sequence(scaleTo(0.2f, 1.2f), delay(0.2f), scaleTo(0.2f, 1.0f)));
    // With a tintDelay of 0.15 the new look fades in from 0.15 to 0.35 seconds and the old one
    // fades out from 0.2 to 0.4, so the two overlap.
    flier->runAction(sequence(delay(0.2f), fadeOut(0.2f)));
    Action* flight =
        bezierTo(kFlightTime, from->getPosition() + bow, to->getPosition() + Vec2(bow.x, -bow.y), to->getPosition());
    flier->runAction(sequence(
        easeSineOut(flight), [landed = RefPtr(to)] { landed->setVisible(true); }, removeSelf()));
}

}  // namespace

// A hint on show belongs to the previous result, so it is taken down before the new search. This
// also sets the idle time back to zero.
void CandyLayer::checkHint() {
    stopHint();
    hint.hintResult = CandyMatchingUtil::getHintElementDatas(rules().getCurrentGameData(), elementsLayerData,
                                                             rules().getTileLayerData());
}

void CandyLayer::showHint() {
    const GameData* run = rules().getCurrentGameData();
    // passIdleTime calls this on every frame once the wait is over; isHintShown lets one call
    // through until stopHint clears it.
    if (hint.isHintShown || rules().getIsGuide() || (run && run->getGameStatus() != GameStatus::Playing)) return;
    hint.isHintShown = true;
    addHintEffect();
}

void CandyLayer::stopHint() {
    hint.isHintShown = false;
    hint.idleTime = 0.0f;
    for (MoveableSprite* piece : std::exchange(hint.hintSprites, {})) piece->stopHintAction();
    for (Node* edge : std::exchange(hint.hintEdgeNodes, {})) edge->removeFromParent();
}

void CandyLayer::stopGuideHint() {
    hint.windTime = 0.0f;
    for (MoveableSprite* piece : std::exchange(hint.guideHintSprites, {})) {
        piece->stopHintAction();
        piece->stopHintLightAction();
    }
}

void CandyLayer::stopHints() {
    stopHint();
    stopGuideHint();
}

// Returns true if a move exists, at once or after a shuffle, and false when all 100 attempts fail;
// closeMove then ends the level.
bool CandyLayer::ensureAMove() {
    const auto findsMove = [this] {
        checkHint();
        return !hint.hintResult->isEmpty();
    };
    if (findsMove()) return true;

    for (CandySprite* candy : spritesInArea<CandySprite>()) {
        candy->setOriginColorBeforeShuffle(candy->getData()->getElementColor());
    }
    for (int attempt = 0; attempt < kMostShuffles; ++attempt) {
        // Attempts 0 to 50 exchange colours and 51 to 99 draw new ones. Each starts from the
        // colours that the last one left, not from the original board.
        shuffle(attempt > kLastExchangingShuffle);
        if (!findsMove()) continue;
        unselectCurrentElement();
        rules().showNomatches(true);
        runAction(after(kShuffleEffectDelay, [this] { showShuffleEffect(); }));
        return true;
    }
    return false;
}

void CandyLayer::shuffle(bool recolor) {
    const std::vector<CandySprite*> candies = shuffledCandiesOf(*this);
    if (recolor) {
        for (CandySprite* candy : candies) recolorWithoutMatch(elementsLayerData, candy->getData());
        return;
    }
    // With 9 candies, the first 4 each get a partner drawn from all 9. A candy may draw itself,
    // which changes nothing. Exchanging twice restores both colours, and that is how an exchange
    // that makes a match is undone.
    for (std::size_t i = 0; i < candies.size() / 2; ++i) {
        CandyData* a = candies[i]->getData();
        CandyData* b = rng::pick(candies)->getData();
        exchangeColors(a, b);
        if (standsInMatch(elementsLayerData, a) || standsInMatch(elementsLayerData, b)) exchangeColors(a, b);
    }
}

void CandyLayer::showShuffleEffect() {
    std::vector<CandySprite*> candies = shuffledCandiesOf(*this);
    // The pairs are formed at random and need not be those that exchanged colours. Each flier
    // turns into its target's new colour on the way, so any pairing ends with the right board.
    rng::shuffle(candies);
    for (std::size_t i = 0; i + 1 < candies.size(); i += 2) {
        CandySprite* a = candies[i];
        CandySprite* b = candies[i + 1];
        const Vec2 bow = Vec2(VLRandom::randomBool() ? 1.0f : -1.0f, b->getCol() < a->getCol() ? -1.0f : 1.0f) *
                         ConstantRes::getTileSize();
        flyShuffled(*this, a, b, bow, 0.15f);
        // The opposite bow makes the two fliers pass each other on different sides.
        flyShuffled(*this, b, a, -bow, 0.2f);
    }
    // An empty list leaves here as well, before back() is called. A candy without a partner
    // changes its look where it stands.
    if (candies.size() % 2 == 0) return;
    CandySprite* odd = candies.back();
    odd->runAction(sequence(
        fadeOut(kFlightTime / 2), [odd] { odd->refreshSprite(); }, fadeIn(kFlightTime / 2)));
}

}  // namespace game
