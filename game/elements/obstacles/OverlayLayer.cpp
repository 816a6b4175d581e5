/*
 * Keeps a list of the obstacles that are in the middle of a hit, fed by two callbacks set on each
 * clearable sprite that is added. The first puts the sprite on the list. The second takes it off,
 * then removes the sprite or passes it to a subclass hook, according to its status.
 */
#include "game/elements/obstacles/OverlayLayer.h"

#include <algorithm>
#include <functional>

namespace game {

void OverlayLayer::didAddElementSprite(ElementSprite* sprite) {
    ClearableSprite* clearable = sprite->asClearable();
    if (!clearable) return;
    clearable->beginClearCallback = std::bind_front(&OverlayLayer::clearableSpriteBeginClear, this);
    clearable->didClearCallback = std::bind_front(&OverlayLayer::clearableSpriteDidClear, this);
}

ClearableSprite* OverlayLayer::hitCell(int row, int col, float clearDelay, bool completely) {
    ClearableSprite* sprite = getSprite<ClearableSprite>(row, col);
    if (!sprite) return nullptr;
    // Stored before the hit, because a clear may read the delay while it sets up its actions.
    sprite->getClearableElementData()->setClearDelay(clearDelay);
    completely ? sprite->clearCompletely() : sprite->clear();
    return sprite;
}

void OverlayLayer::clearableSpriteBeginClear(ClearableSprite* sprite) { clearingSprites.emplace_back(sprite); }

void OverlayLayer::stopWaitingFor(ClearableSprite* sprite) {
    const auto entry = std::ranges::find(clearingSprites, sprite, &RefPtr<ClearableSprite>::get);
    // Drops one entry at most, so a sprite that was reported twice stays on the list until this
    // has run twice.
    if (entry != clearingSprites.end()) clearingSprites.erase(entry);
}

void OverlayLayer::clearableSpriteDidClear(ClearableSprite* sprite) {
    if (!sprite) return;
    stopWaitingFor(sprite);

    if (sprite->getStatus() == ElementStatus::Gone) {
        removeElementSprite(sprite);
        spriteDidGo(sprite);
    } else if (sprite->getStatus() == ElementStatus::Idle) {
        spriteDidSurvive(sprite);
    }
}

}  // namespace game
