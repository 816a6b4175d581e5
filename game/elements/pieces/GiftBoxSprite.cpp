/*
 * Draws a box on two by two cells and opens it level by level; at level 1 its clips also depend on
 * what is inside.
 */
#include "game/elements/pieces/GiftBoxSprite.h"

#include "engine/core/Text.h"
#include "game/app/SoundManager.h"

namespace game {

bool GiftBoxSprite::init(GiftBoxData* box) {
    if (!SpriteKind::init(box)) return false;
    resizeContainer(2, 2);
    // Resizing moves the container's centre, so a picture that exists already is centred again.
    if (mainSprite) mainSprite->setPosition(container->getContentCenter());
    return true;
}

int GiftBoxSprite::innerLevel() const {
    const ElementDataList& inside = getData()->getAllElementsInside();
    // An empty box counts as 1, which still gives a complete clip name.
    return inside.empty() ? 1 : inside.front()->getWrapperLevel();
}

void GiftBoxSprite::refreshSprite() {
    showArmature(GameAnimation::GiftBox);
    const int level = getData()->getBoxLevel();
    // Level 3 plays "Wait3"; level 1 with an inner level of 2 plays "Wait1_2".
    playClip(level == 1 ? format("Wait1_%d", innerLevel()) : format("Wait%d", level), true);
}

void GiftBoxSprite::clear() {
    if (!beginHit(Jam::Ignored)) return;
    if (const int level = getData()->getBoxLevel(); level > 1) {
        setStatus(ElementStatus::Peeling);
        getData()->setBoxLevel(level - 1);
        runClear(delay(0.5f), refreshStep());
    } else {
        runClear(shrinkAway());
    }
    reportBeginClear();
}

void GiftBoxSprite::willClear() {
    ClearableSprite::willClear();
    SoundManager::playEffect(SoundEffect::GiftBoxOpen);
    if (!isPeeling()) return;
    const int level = getData()->getBoxLevel();
    // The level is already lowered here, so the clip is named after the old one: going from 3 to 2
    // plays "ClearBoxEffect_3".
    playClip(level == 1 ? format("ClearBoxEffect_2_%d", innerLevel()) : format("ClearBoxEffect_%d", level + 1), false);
}

}  // namespace game
