#pragma once

namespace game {

/// The board's measures in the design units of the running screen, each worked out on first use.
class ConstantRes {
public:
    static float getTileSize();
    static float getGamePageMoveSpeed();
    static float getGamePageMoveAcceleration();
    static float getElementStartMoveVelocity();
    static float getElementMaxMoveVelocity();
    static float getElementMoveGravity();
    /// Forgets the tile size and the page speed, after a change of resolution.
    static void clearCachedConstant();
};

}  // namespace game
