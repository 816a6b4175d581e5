/*
 * Keeps a layer's sprites in step with its element records, both filed by cell. Sprites are made
 * from the records, and conveyElements moves record and sprite together: it lifts all riders out
 * of their cells, starts their rides and files them at their destinations at once, while the
 * movement is still to be seen. finishConvey then unlocks each arrival, and the controller is told
 * when conveyingSprites is empty.
 */
#include "game/elements/ElementLayer.h"

#include <algorithm>

#include "game/board/GameController.h"
#include "game/data/level/TilesLayerData.h"
#include "game/data/player/ConstantRes.h"
#include "game/elements/ElementSpriteCreator.h"
#include "game/elements/MoveableSprite.h"

namespace game {

bool ElementLayer::init(ElementsLayerData* data, Size size) {
    if (!data) return false;
    elementsLayerData = data;
    setIgnoreAnchor(false);
    // The size must be set before the sprites are made, because getTilePos measures rows down from
    // the layer's height.
    setContentSize(size);
    initElementSprite();
    return true;
}

void ElementLayer::initElementSprite() {
    for (auto [key, element] : elementsLayerData->getAllElementDataDic()) {
        if (key == GameKey::getKey(element->getCell())) addElementSprite(element);
    }
}

ElementSprite* ElementLayer::addElementSprite(ElementData* element) {
    ElementSprite* sprite = ElementSpriteCreator::createElementSprite(element);
    if (!sprite) return nullptr;
    sprite->place(Anchor::Center, getTilePos(element->getCell()));
    addChild(sprite);
    allElementSprites.set(GameKey::getKey(element->getCell()), sprite);
    didAddElementSprite(sprite);
    return sprite;
}

void ElementLayer::removeElementSprite(ElementSprite* sprite) {
    const Cell cell = sprite->getCell();
    sprite->removeFromParent();
    // Another element may have taken the cell by now, so record and sprite are each dropped only
    // if the cell still holds this sprite's own.
    if (elementsLayerData->getElementData(cell.row, cell.col) == sprite->getElementData())
        elementsLayerData->removeElementData(cell.row, cell.col);
    if (getElementSprite(cell) == sprite) allElementSprites.erase(GameKey::getKey(cell));
}

// Rows count down while y grows upwards. With a tile of 70 and a height of 630, row 2 and column 1
// give x = 70 + 35 = 105 and y = 630 - 35 - 140 = 455.
Vec2 ElementLayer::getTilePos(int row, int col) const {
    const float tile = ConstantRes::getTileSize();
    return {static_cast<float>(col) * tile + tile / 2, getHeight() - tile / 2 - static_cast<float>(row) * tile};
}

// Undoes getTilePos for points inside the layer: with a tile of 70 and a height of 630, y = 455
// gives 175 / 70 = 2.5, cut to row 2. There is no check against the number of rows.
int ElementLayer::getRow(Vec2 point) const {
    return static_cast<int>((getHeight() - point.y) / ConstantRes::getTileSize());
}

int ElementLayer::getCol(Vec2 point) const { return static_cast<int>(point.x / ConstantRes::getTileSize()); }

void ElementLayer::refreshLayer() {
    for (auto [key, sprite] : allElementSprites) sprite->refreshSprite();
}

void ElementLayer::reinitLayer() {
    removeAllChildren();
    allElementSprites.clear();
    initElementSprite();
}

bool ElementLayer::conveyElements(TilesLayerData* tiles) {
    if (!tiles) return false;

    bool moved = false;
    elementsLayerData->forEachCurCell([&](int row, int col) {
        const TileData* tile = tiles->getTileData(row, col);
        ElementSprite* sprite = getElementSprite(row, col);
        if (!sprite || !tile || tile->getConveyType() == ConveyType::None) return;
        // The list holds a reference while the sprite is missing from allElementSprites, and it
        // keeps isConveying true until the ride is over.
        conveyingSprites.emplace_back(sprite);
        elementsLayerData->removeElementData(row, col);
        allElementSprites.erase(GameKey::getKey(row, col));
        convey(sprite, *tile, *tiles);
        moved = true;
    });

    // Only now that all have left their cells, so that none lands on another.
    for (ElementSprite* sprite : conveyingSprites) {
        elementsLayerData->setElementData(sprite->getRow(), sprite->getCol(), sprite->getElementData());
        allElementSprites.set(GameKey::getKey(sprite->getCell()), sprite);
    }
    return moved;
}

void ElementLayer::convey(ElementSprite* sprite, const TileData& from, TilesLayerData& tiles) {
    if (MoveableSprite* piece = sprite->asMoveable()) {
        piece->stopHintAction();
        piece->stopPushAndBack();
    }
    const Direction heading = directionOf(from.getConveyType());
    const bool hasExit = from.getExitConveyTileRow() != -1;
    const Cell to =
        hasExit ? Cell{from.getExitConveyTileRow(), from.getExitConveyTileCol()} : stepFrom(from.getCell(), heading, 1);
    // The record takes its new cell before the ride starts; the second pass of conveyElements
    // reads it to file the sprite.
    sprite->getElementData()->setCell(to);
    sprite->setIsLock(true);
    sprite->setStatus(ElementStatus::Conveying);

    Action* ride = nullptr;
    if (hasExit) {
        // An exit without a tile has no direction to come in from, so the piece grows in place.
        const TileData* exit = tiles.getTileData(to.row, to.col);
        sprite->transferTo(getTilePos(to), exit ? directionOf(exit->getConveyType()) : Direction::None, heading);
        ride = delay(ElementSprite::kConveySeconds);
    } else {
        ride = moveTo(ElementSprite::kConveySeconds, getTilePos(to));
    }
    // The arrival hangs on this action. If the sprite's actions are stopped before it ends,
    // finishConvey is not called from here and the sprite stays in conveyingSprites.
    sprite->runAction(sequence(ride, [this, sprite] { finishConvey(sprite); }));
}

void ElementLayer::finishConvey(ElementSprite* sprite) {
    if (!sprite) return;
    sprite->unlock();
    sprite->setStatus(ElementStatus::Idle);
    const auto listed = std::ranges::find(conveyingSprites, sprite, &RefPtr<ElementSprite>::get);
    if (listed != conveyingSprites.end()) conveyingSprites.erase(listed);
    if (conveyingSprites.empty()) rules().elementLayerFinishConvey(this);
}

}  // namespace game
