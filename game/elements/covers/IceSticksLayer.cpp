/*
 * Sets the sticks in place and collects those that have thawed. collectIceStick looks for ice on
 * the cells of each stick, and a single frozen cell holds the stick back. The rest go through
 * collect, which reports, animates and scores them before it takes them off.
 */
#include "game/elements/covers/IceSticksLayer.h"

#include <algorithm>

#include "game/board/GameController.h"
#include "game/config/DataConfig.h"
#include "game/config/ScoreCfg.h"
#include "game/elements/covers/IceStickSprite.h"

namespace game {

void IceSticksLayer::didAddElementSprite(ElementSprite* sprite) {
    // Moves the sprite from the middle of its first cell to the middle of its whole block.
    if (auto* stick = spriteCast<IceStickSprite>(sprite))
        stick->setPosition(stick->getPosition() + stick->getPositionBaseLeftUp());
}

void IceSticksLayer::collectIceStick() {
    const auto isFrozen = [](Cell cell) { return rules().hasIce(cell.row, cell.col); };
    for (IceStickSprite* stick : getSprites<IceStickSprite>()) {
        if (std::ranges::none_of(stick->getData()->getOccupiedTiles(), isFrozen)) collect(stick);
    }
}

void IceSticksLayer::collect(IceStickSprite* stick) {
    const IceStickData& data = *stick->getData();
    const Vec2 centre = stick->getWorldCenter();
    rules().checkElementCanBeCollected(stick, 0.2f);
    if (data.getAspect() == IceStickAspect::Double)
        rules().playAnimation(GameAnimation::CollectIceStick1, centre, stick);
    if (data.getAspect() == IceStickAspect::Square)
        rules().playAnimation(GameAnimation::CollectIceStick2, centre, stick);

    const int pointsPerCell = DataConfig::shareInstance()->getScoreCfg()->getTargetIceStickScore();
    // A stick scores by its size: at 100 points per cell, one on 8 cells brings 800.
    const int cells = static_cast<int>(data.getOccupiedTiles().size());
    rules().showScore(data.getElementColor(), pointsPerCell * cells, 0, centre);
    // Comes last, because the steps above still use the sprite and its data.
    removeElementSprite(stick);
}

void IceSticksLayer::shakeForGuide() {
    for (IceStickSprite* stick : getSprites<IceStickSprite>()) stick->runShakeActionForGuide();
}

}  // namespace game
