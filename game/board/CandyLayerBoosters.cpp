/*
 * Turns plain candies on the board into special pieces for start boosters, the pre-video effect
 * and play-on items. Each replacement goes through replaceBySpecial, which builds the special from
 * the candy's data and gives it the cell at once, while the candy sprite stays in the scene until
 * a caller removes it. The start boosters hide the new special and return the old candy for the
 * caller to animate; showEffectSpriteAfterBoosterAniEnd later reveals whatever stands in that
 * candy's cell. Play-on items use placeSpecials instead, which shuffles the free candies and
 * cross-fades them straight away.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "game/app/SoundManager.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/board/Hit.h"
#include "game/config/DataConfig.h"
#include "game/config/GuideCfg.h"
#include "game/data/level/ElementDataCreator.h"
#include "game/data/level/GameData.h"
#include "game/data/player/ConstantRes.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PropData.h"
#include "game/data/player/UserData.h"
#include "game/elements/CandySprite.h"
#include "game/elements/EffectSprite.h"
#include "game/elements/obstacles/HABalloonSprite.h"
#include "game/elements/obstacles/SryupSprite.h"

namespace game {

namespace {

/// How many tiles above a play-on item its effect is centred.
constexpr float kItemEffectHeight = 2.6f;

// The result is a list apart from the board, so callers can replace candies while they work
// through it.
SpriteList<CandySprite> plainCandiesOf(CandyLayer& board) {
    SpriteList<CandySprite> candies;
    for (CandySprite* candy : board.spritesInArea<CandySprite>()) {
        if (isFree(candy) && candy->getData()->canPlacedEffect()) candies.emplace_back(candy);
    }
    return candies;
}

// Searches all steps of the tutorial, including those the player has already passed, and then the
// cells it names as closed to boosters.
bool isNeededBy(const GuideCfg& tutorial, Cell cell) {
    const auto lightsCell = [&](const GuideStepCfg* step) { return step->isLightPos(cell.row, cell.col); };
    return std::ranges::any_of(tutorial.getAllSteps(), lightsCell) ||
           containsTilePos(tutorial.getAvoidBoostPos(), cell.row, cell.col);
}

/// Gives back a booster that found no candy, unless it was a tutorial's gift.
bool refund(BoostID booster) {
    const GameData* run = rules().getCurrentGameData();
    UserData* player = DataManager::currentUser();
    // True therefore also promises that a run exists, and both callers use the current game data
    // without a check on the strength of it.
    if (!run || player->shouldGuideBoost(run->getLevelID(), booster)) return false;
    player->getPropData(booster)->addNumber(1);
    return true;
}

// Carries over colour, cell, lock, lacing and wrapper, so a candy that was tied down in some way
// yields a special that is tied down just the same. The clouded flag is copied later, in
// replaceBySpecial.
EffectData* specialInPlaceOf(const CandyData& candy, EffectType type) {
    auto* special =
        elementCast<EffectData>(ElementDataCreator::sharedInstance()->createElementData(ElementType::Effect));
    special->setEffectType(type);
    special->setElementColor(candy.getElementColor());
    special->setCell(candy.getCell());
    special->setLockLevel(candy.getLockLevel());
    special->setLacingLevel(candy.getLacingLevel());
    special->setWrapperLevel(candy.getWrapperLevel());
    return special;
}

// The candy starts to fade at wait and the special at twice that. With a wait of 0.5 the candy
// fades from 0.5 to 0.8 and the special appears from 1.0 to 1.1. With a wait of 0 both start
// together, and the special is solid at 0.1 while the candy is still fading.
void fadeInto(CandySprite* candy, EffectSprite* special, float wait) {
    candy->runAction(sequence(delay(wait), fadeOut(0.3f), removeSelf()));
    special->setOpacity(0);
    special->runAction(sequence(delay(2 * wait), fadeIn(0.1f)));
    special->runAction(after(wait, [special] {
        SoundManager::playEffect(SoundEffect::PropsUse);
        const Vec2 above(0, kItemEffectHeight * ConstantRes::getTileSize());
        rules().playAnimation(GameAnimation::PreBooster, special->toWorld(special->getContentCenter() + above));
    }));
}

// A hard cut: the candy goes and the special shows after the same wait, with no fade between them.
// A style other than Change or Flash just makes the special visible.
void switchInto(CandySprite* candy, EffectSprite* special, float wait, CandyToEffectAniType style) {
    candy->runAction(sequence(delay(wait), removeSelf()));
    special->setVisible(false);
    special->runAction(after(wait, [special, style] {
        special->setVisible(true);
        if (style == CandyToEffectAniType::Change) special->playChangeEffectNoSoundEffect();
        if (style == CandyToEffectAniType::Flash) special->playClearBySameLight(true);
    }));
}

}  // namespace

// Swaps the sprite and the data of the cell but leaves the candy under its parent, so each caller
// has to remove or fade it. The candy must not be null.
EffectSprite* CandyLayer::replaceBySpecial(CandySprite* candy, EffectType type) {
    // Keeps the candy alive to the end of the function, even if the steps below let go of it.
    const RefPtr held(candy);
    // Without this the selection would go on pointing at a candy that no longer holds its cell.
    if (selection.selectedSprite == candy || selection.swapPartnerSprite == candy) unselectCurrentElement();

    auto* special = make<EffectSprite>(specialInPlaceOf(*candy->getData(), type));
    special->getData()->setIsClouded(candy->getData()->getIsClouded());
    // Pause and velocity are read before the candy's move data is reset below, so the special
    // takes over the movement.
    special->setIsMovingPaused(candy->getIsMovingPaused());
    special->setMoveVelocity(candy->getMoveVelocity());
    // A candy caught in a portal takes its mirror with it.
    if (candy->getIsMovingPaused()) candy->stopMoveAndResetMoveData();

    addPiece(special);
    // A balloon tied to the candy must hold the special from now on. The loop ends with the first
    // balloon that reports a replacement.
    for (HABalloonSprite* balloon : links.haBalloonSprites) {
        if (balloon->replaceLinkedElement(candy, special)) break;
    }
    // Writes over the candy's entry, so no vacateCell is needed. From here on isOnBoard is false
    // for the candy.
    occupyCell(special);
    return special;
}

// The type comes from the candy's own changing effect, which has to be set beforehand, as
// placeHiddenSpecial does.
EffectSprite* CandyLayer::candyToEffect(CandySprite* candy) {
    return candy ? replaceBySpecial(candy, candy->getData()->getChangingEffect()) : nullptr;
}

// Only the look waits for the delay. The special owns the cell as soon as this returns, so matches
// and hits already meet it and not the candy.
EffectSprite* CandyLayer::candyToEffectWithAni(CandySprite* candy, EffectType type, float delay,
                                               CandyToEffectAniType style) {
    if (!candy) return nullptr;
    EffectSprite* special = replaceBySpecial(candy, type);
    if (style == CandyToEffectAniType::Fade) {
        fadeInto(candy, special, delay);
    } else {
        switchInto(candy, special, delay, style);
    }
    return special;
}

// Leaves out the cells the level's tutorial needs. Without a current run there is no tutorial to
// ask for and the full list comes back.
SpriteList<CandySprite> CandyLayer::getCanBoosterCandys() {
    SpriteList<CandySprite> candies = plainCandiesOf(*this);
    const GameData* run = rules().getCurrentGameData();
    if (!run) return candies;
    const GuideID guide = DataManager::currentUser()->shouldGuideLevel(run->getLevelID());
    if (const GuideCfg* tutorial = DataConfig::shareInstance()->getGuideCfg(guide)) {
        std::erase_if(candies, [&](const CandySprite* candy) { return isNeededBy(*tutorial, candy->getCell()); });
    }
    return candies;
}

// Returns the replaced candy, not the special. The candy is still visible and remembers its cell,
// which is how the hidden special is found again.
CandySprite* CandyLayer::placeHiddenSpecial(EffectType type) {
    const SpriteList<CandySprite> candies = getCanBoosterCandys();
    if (candies.empty()) return nullptr;
    CandySprite* candy = rng::pick(candies);
    candy->getData()->setChangingEffect(type);
    candyToEffect(candy)->setVisible(false);
    return candy;
}

SpriteList<CandySprite> CandyLayer::boosterEffectLayerRandomSpecialCakes() {
    if (CandySprite* candy = placeHiddenSpecial(EffectType::Bomb)) return {candy};
    // The flag is set only when a booster was really given back, not when refund turned it down.
    if (refund(BoostID::RandomSpecials)) rules().getCurrentGameData()->setStartSpecialCake2Returned(true);
    return {};
}

CandySprite* CandyLayer::boosterEffectLayerRandomSuperCake() {
    CandySprite* candy = placeHiddenSpecial(EffectType::SameColor);
    if (!candy && refund(BoostID::SuperCake)) rules().getCurrentGameData()->setStartSameCakeReturned(true);
    return candy;
}

// Unlike the two boosters above, nothing is given back here when no candy can be found.
CandySprite* CandyLayer::boosterEffectLayerPreEffect() {
    const GameData* run = rules().getCurrentGameData();
    const EffectType won = run ? run->getEffectFromPreVideo() : EffectType::None;
    return won != EffectType::None ? placeHiddenSpecial(won) : nullptr;
}

void CandyLayer::boosterEffectLayerDoubleMissile() {
    for (ElementSprite* sprite : getSprites<ElementSprite>()) {
        // A missile inside syrup is not the sprite that holds the cell, so it has to be reached
        // through the syrup around it.
        const auto* syrup = spriteCast<SryupSprite>(sprite);
        auto* special = spriteCast<EffectSprite>(syrup ? syrup->getElementSpriteInside() : sprite);
        if (special && special->getEffectType() == EffectType::Missile) special->changeToDoubleMissile(true, true);
    }
}

void CandyLayer::showEffectSpriteAfterBoosterAniEnd(CandySprite* candy) {
    // The candy has already lost the cell, so looking the cell up yields the special that took its
    // place.
    ElementSprite* special = candy ? getElementSprite(candy->getCell()) : nullptr;
    if (!special) return;
    special->setVisible(true);
    special->setOpacity(0);
    special->runAction(fadeIn(0.1f));
}

// The count is the number of rounds through the set, not the number of pieces. A row and column
// set with a count of 2 makes four specials; with only three candies left it makes row, column,
// row and then stops placing.
void CandyLayer::placeSpecials(std::initializer_list<EffectType> set, int count) {
    SpriteList<CandySprite> candies = plainCandiesOf(*this);
    rng::shuffle(candies);
    for (int i = 0; i < count; ++i) {
        for (const EffectType type : set) {
            if (candies.empty()) break;
            candyToEffectWithAni(candies.back(), type, 0.0f, CandyToEffectAniType::Fade);
            // Dropped from the list so that a later turn can't replace the same candy again.
            candies.pop_back();
        }
    }
    // The stored hint may have counted on one of these candies.
    checkHint();
}

void CandyLayer::placePlayOnItem(ItemType type, int count) {
    switch (type) {
        case ItemType::Stripes: return placeSpecials({EffectType::RowStripe, EffectType::ColumnStripe}, count);
        case ItemType::Bomb: return placeSpecials({EffectType::Bomb}, count);
        case ItemType::Missile: return placeSpecials({EffectType::Missile}, count);
        case ItemType::SameColor: return placeSpecials({EffectType::SameColor}, count);
    }
}

void CandyLayer::placeNewPlayOnItem(PlayOnItemType type, int count) {
    switch (type) {
        case PlayOnItemType::RowStripes: return placeSpecials({EffectType::RowStripe, EffectType::RowStripe}, count);
        case PlayOnItemType::ColumnStripe: return placeSpecials({EffectType::ColumnStripe}, count);
        case PlayOnItemType::Bomb: return placeSpecials({EffectType::Bomb}, count);
        case PlayOnItemType::Missile: return placeSpecials({EffectType::Missile}, count);
        case PlayOnItemType::SameColor: return placeSpecials({EffectType::SameColor}, count);
        // Moves put no piece on the board.
        case PlayOnItemType::Moves: return;
    }
}

}  // namespace game
