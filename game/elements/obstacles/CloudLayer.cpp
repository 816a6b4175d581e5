/*
 * Turns the sprite that hitCell returns into a status, so that callers need not handle a missing
 * cloud.
 */
#include "game/elements/obstacles/CloudLayer.h"

namespace game {

ElementStatus CloudLayer::clearCloud(int row, int col, float clearDelay, bool completely) {
    const ClearableSprite* cloud = hitCell(row, col, clearDelay, completely);
    return cloud ? cloud->getStatus() : ElementStatus::Idle;
}

}  // namespace game
