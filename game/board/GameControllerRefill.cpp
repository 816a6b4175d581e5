/*
 * Decides what new piece enters at a cell and from which tile a cell is refilled.
 * createNewElementDataIn starts with a plain coloured candy, which a saved piece, the tile's own
 * rule and the page's rule may then change or replace in that order. getRepairFromTileData tries
 * the portal or the tile's direct source first and the sides after that. Both read the playing
 * page's data, and both involve random choices, so two calls with the same state can differ.
 */
#include <algorithm>
#include <array>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "game/board/GameController.h"
#include "game/config/LevelCfg.h"
#include "game/data/level/ElementDataCreator.h"
#include "game/data/level/GameData.h"
#include "game/data/level/GamePageData.h"
#include "game/data/level/TargetItemData.h"
#include "game/data/level/elements/CandyData.h"
#include "game/data/level/elements/CollectibleData.h"
#include "game/level/GamePageLayer.h"
#include "game/level/TileSprite.h"
#include "game/level/TilesLayer.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {

namespace {

constexpr int kLeafTurnTag = 1001;

template <class Kind>
Kind* newElement(Cell cell) {
    // Kind::kType must be the type whose data class is Kind, because the creator returns a general
    // ElementData that is cast back to Kind at the end.
    ElementData* element = ElementDataCreator::sharedInstance()->createElementData(Kind::kType);
    element->setCell(cell);
    element->setElementStatus(ElementStatus::Idle);
    return elementCast<Kind>(element);
}

EffectData* newSpecial(Cell cell, EffectType type) {
    auto* special = newElement<EffectData>(cell);
    special->setEffectType(type);
    return special;
}

BottleData* newBottle(Cell cell, const SpecialRepairData& rule) {
    auto* bottle = newElement<BottleData>(cell);
    bottle->setBottleLevel(rule.getBottleLevel());
    bottle->setElementColor(rule.getBottleColor());
    return bottle;
}

CompassData* newCompass(Cell cell, const SpecialRepairData& rule) {
    auto* compass = newElement<CompassData>(cell);
    compass->setCompassLevel(rule.getCompassLevel());
    const Direction given = rule.getCompassDirection();
    // A rule without a direction gets a random one. The number from 1 to 4 is cast as it is, so
    // those values must be the four real directions in the enum.
    compass->setCompassDirection(given != Direction::None ? given
                                                          : static_cast<Direction>(VLRandom::randomIntBetween(1, 4)));
    return compass;
}

/// Makes a candy a jelly in that many wrappers, and leaves anything else alone.
ElementData* jellied(ElementData* element, int wrappers) {
    if (auto* candy = elementCast<CandyData>(element)) {
        candy->setEffectType(CandyEffect::Jelly);
        if (wrappers > 0) candy->setWrapperLevel(wrappers);
    }
    return element;
}

/// What a refill rule's draw makes of the element in hand.
ElementData* applyDraw(SpecialRepairType drawn, const SpecialRepairData& rule, ElementData* inHand) {
    const Cell cell = inHand->getCell();
    // The jelly draws change the element in hand and return it. The other kinds build a new
    // element in the same cell, so a colour or effect given to the one in hand is lost. None keeps
    // it.
    switch (drawn) {
        case SpecialRepairType::Jelly: return jellied(inHand, 0);
        case SpecialRepairType::WrappedJelly: return jellied(inHand, 1);
        case SpecialRepairType::DoubleWrappedJelly: return jellied(inHand, 2);
        case SpecialRepairType::RowStripe: return newSpecial(cell, EffectType::RowStripe);
        case SpecialRepairType::ColumnStripe: return newSpecial(cell, EffectType::ColumnStripe);
        case SpecialRepairType::Bomb: return newSpecial(cell, EffectType::Bomb);
        case SpecialRepairType::Missile: return newSpecial(cell, EffectType::Missile);
        case SpecialRepairType::SameColor: return newSpecial(cell, EffectType::SameColor);
        case SpecialRepairType::Nut: return newElement<NutData>(cell);
        case SpecialRepairType::Balloon: return newElement<BalloonData>(cell);
        case SpecialRepairType::Bottle: return newBottle(cell, rule);
        case SpecialRepairType::Compass: return newCompass(cell, rule);
        case SpecialRepairType::MatchaBottle: return newElement<MatchaBottleData>(cell);
        case SpecialRepairType::Drink: return newElement<DrinkData>(cell);
        case SpecialRepairType::None: break;
    }
    return inHand;
}

/// The next of the pieces that the last window left upstream of the tile, or else the candy.
ElementData* takeSavedPiece(TileData& tile, CandyData* candy) {
    auto& queue = tile.getSavedNewElementDatas();
    if (queue.empty()) return candy;
    // The reference keeps the piece alive after it is erased from the queue.
    const RefPtr<MoveableElementData> saved = queue.front();
    queue.erase(queue.begin());

    // Saved pieces serve as patterns: a new element is made, or the candy takes over colour and
    // effect. A saved piece of another kind is used up, and the plain candy is returned.
    if (const auto* special = elementCast<EffectData>(saved.get())) {
        return newSpecial(tile.getCell(), special->getEffectType());
    }
    if (saved->is<DrinkData>()) return newElement<DrinkData>(tile.getCell());
    if (const auto* savedCandy = elementCast<CandyData>(saved.get())) {
        candy->setElementColor(savedCandy->getElementColor());
        candy->setEffectType(savedCandy->getEffectType());
    }
    return candy;
}

/// With all stars won, five even colours keep the closing cascades short.
ElementColor closingColor() {
    // Three of five rolls pick among colours 1 to 3 and two of five pick 5 or 6, so each of the
    // five has a chance of 1/5: 3/5 * 1/3 or 2/5 * 1/2. Colour 4 is left out.
    return static_cast<ElementColor>(VLRandom::randomIntBetween(1, 5) <= 3 ? VLRandom::randomIntBetween(1, 3)
                                                                           : VLRandom::randomIntBetween(5, 6));
}

void turnEntryLeaf(GamePageLayer* page, Cell cell) {
    TileSprite* tile = page ? page->getTilesLayer()->getTileSprite(cell.row, cell.col) : nullptr;
    Node* leaf = tile ? tile->getEffectEnterLeafSprite() : nullptr;
    // The tag marks a turn in progress, so a second new piece does not start another on top of it.
    if (leaf && !leaf->hasAction(kLeafTurnTag)) leaf->runAction(rotateBy(0.2f, 180), kLeafTurnTag);
}

bool canRefill(const GamePageData& page, const TileData& tile, const TileData* source) {
    if (!source || source->isHole() || source->getIsCovered() || source->getIsShrubed()) return false;
    if (page.isBoarded(tile.getRow(), tile.getCol(), source->getRow(), source->getCol())) return false;
    const ElementData* piece = page.getElement(ElementsLayerType::Candy, source->getRow(), source->getCol());
    // An empty source is accepted unless it is a dead tile, so the caller may be given a tile that
    // holds no piece at the moment. A piece that cannot move rules its tile out.
    return piece ? piece->getCanMove() : !source->getIsDeadTile();
}

TileData* directSourceOf(const TileData& tile, const TilesLayerData& tiles) {
    TileData* portal = tile.getEnterPortalTileData();
    // A portal wins over the direct source, but one outside the current area is passed over and
    // the direct source is used instead.
    if (portal && tiles.InCurArea(portal->getRow(), portal->getCol())) return portal;
    const auto [row, col] = tile.getDirectRepairFrom();
    return tiles.InCurArea(row, col) ? tiles.getTileData(row, col) : nullptr;
}

/// Drinks slide first, so that they find their way down; otherwise a coin decides which side does.
std::vector<TileData*> sideSourcesOf(const TileData& tile, const GamePageData& page) {
    const auto holdsDrink = [&](const TileData* source) {
        return page.getElement<DrinkData>(ElementsLayerType::Candy, source->getRow(), source->getCol()) != nullptr;
    };
    std::vector<TileData*> sources = tile.getMinorRepairFromTiles();
    if (std::ranges::any_of(sources, holdsDrink)) {
        std::ranges::stable_partition(sources, holdsDrink);
    } else if (sources.size() > 1 && VLRandom::randomBool()) {
        std::ranges::reverse(sources);
    }
    return sources;
}

}  // namespace

ElementData* GameController::createNewElementDataIn(int row, int col) {
    GamePageData* page = getPlayingPageData();
    if (!page) return nullptr;
    TileData* tile = getTileData(row, col);
    const bool isWon = currentGameData->getGameStatus() == GameStatus::LastBonus || currentGameData->getWillWin();
    const LevelCfg* level = currentGameData->getLevelCfg();

    auto* candy = newElement<CandyData>({row, col});
    if (isWon && level && currentGameData->getScore() >= level->getThreeStarScore()) {
        candy->setElementColor(closingColor());
    } else if (tile && tile->getUseOwnRepairRule() && !tile->getAllCandyColors().empty()) {
        candy->setElementColor(tile->randomCandyColor());
    } else {
        candy->setElementColor(page->randomCandyColor());
    }
    // After a win the plain candy is returned, and the saved pieces and refill rules are not
    // touched.
    if (isWon || !tile) return candy;

    ElementData* element = takeSavedPiece(*tile, candy);
    const ElementsLayerData* pieces = page->getElementsLayerData(ElementsLayerType::Candy);
    if (SpecialRepairData* rule = tile->getSpecialRepairData(); rule && tile->getTileType() == TileType::Entry) {
        const SpecialRepairType drawn = rule->randomSpecialType(pieces);
        element = applyDraw(drawn, *rule, element);
        // The fixed colour does not depend on the draw, so it also colours the element in hand
        // when the draw is None.
        if (ElementColor fixed{}; rule->useFixedColor(fixed)) element->setElementColor(fixed);
        // A real draw ends here. On None the page's rule still gets a turn: a saved stripe can
        // pass the tile's rule and then be replaced by a nut from the page's draw.
        if (drawn != SpecialRepairType::None) {
            turnEntryLeaf(getPlayingPage(), {row, col});
            return element;
        }
    }
    SpecialRepairData* pageRule = page->getSpecialRepairData();
    return pageRule ? applyDraw(pageRule->randomSpecialType(pieces), *pageRule, element) : element;
}

TileData* GameController::getRepairFromTileData(const TileData* tile) const {
    const GamePageData* page = getPlayingPageData();
    // An entry tile is not filled from another tile, so it is answered with null, like a hole.
    if (!page || !tile || tile->isHole() || tile->getTileType() == TileType::Entry) return nullptr;

    TileData* direct = directSourceOf(*tile, *page->getTilesLayerData());
    if (canRefill(*page, *tile, direct)) return direct;
    for (TileData* side : sideSourcesOf(*tile, *page)) {
        if (canRefill(*page, *tile, side)) return side;
    }
    return nullptr;
}

ElementColor GameController::randomCandyColor() const {
    const GamePageData* page = getPlayingPageData();
    return page ? page->randomCandyColor() : ElementColor::Red;
}

// Compares the drinks on the board with those still wanted: 2 on the board and 3 left gives false.
// Without a drink target 0 are wanted, so the answer is true.
bool GameController::isDrinkEnough() const {
    const ElementsLayerData* pieces = getElementsLayerData(ElementType::Candy);
    if (!pieces) return false;
    int drinks = 0;
    for (auto [key, element] : pieces->getAllElementDataDic()) drinks += element->is<DrinkData>();
    const TargetItemData* wanted = currentGameData->getCurrentTargetItem(TargetCollectType::Drink);
    return drinks >= (wanted ? wanted->getLeftNum() : 0);
}

}  // namespace game
