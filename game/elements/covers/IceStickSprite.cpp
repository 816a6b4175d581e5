/*
 * Fits a stick's picture to its block of cells. Only the picture is turned, while the sprite stays
 * upright and swaps its width and height instead. The sprite is positioned by its middle, so its
 * layer adds getPositionBaseLeftUp to the place of the top left cell.
 */
#include "game/elements/covers/IceStickSprite.h"

#include <utility>

#include "engine/action/Actions.h"
#include "game/data/player/ConstantRes.h"

namespace game {

bool IceStickSprite::init(IceStickData* stick) {
    if (!SpriteKind::init(stick)) return false;
    // The pictures are drawn for a stick that is two cells thick.
    mainSprite->setScale(static_cast<float>(stick->getMultiples()) / 2);
    if (hasKnownTurn()) {
        // Read after the scaling above, or the content size would not match the block.
        Size size = mainSprite->getScaledSize();
        if (isLying()) std::swap(size.width, size.height);
        setContentSize(size);
        mainSprite->setRotation(90 * static_cast<float>(stick->getRotate()));
    }
    container->setContentSize(getContentSize());
    container->setPosition(getContentCenter());
    mainSprite->setPosition(getContentCenter());
    return true;
}

bool IceStickSprite::hasKnownTurn() const {
    return getData()->getRotate() >= IceStickRotate::None && getData()->getRotate() <= IceStickRotate::ThreeQuarters;
}

bool IceStickSprite::isLying() const {
    return getData()->getRotate() == IceStickRotate::Quarter || getData()->getRotate() == IceStickRotate::ThreeQuarters;
}

Vec2 IceStickSprite::getPositionBaseLeftUp() const {
    if (!hasKnownTurn()) return {};
    // Upright with multiples 1 and an aspect ratio of 2, it covers one column and two rows, which
    // gives half a tile down. Lying, it is half a tile to the right.
    int cols = getData()->getMultiples();
    int rows = cols * getData()->getAspectRatio();
    if (isLying()) std::swap(rows, cols);
    return Vec2{static_cast<float>(cols - 1), static_cast<float>(1 - rows)} * (ConstantRes::getTileSize() / 2);
}

void IceStickSprite::runShakeActionForGuide() {
    if (hasAction(ElementActionTag::IceStickGuideShake)) return;
    // The turns add up to zero (-10 + 20 - 15 + 5), so it ends at its old angle.
    runAction(sequence(rotateBy(0.13f, -10), rotateBy(0.27f, 20), rotateBy(0.3f, -15), rotateBy(0.17f, 5)),
              ElementActionTag::IceStickGuideShake);
}

}  // namespace game
