#pragma once

#include <array>

#include "game/data/level/elements/BlockerData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A dish of three slices. A hit scatters them over the board, and it is collected when all have come back.
class PuzzleSprite : public SpriteKind<PuzzleSprite, PuzzleData, ClearableSprite> {
public:
    PuzzleData* getPuzzleData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void willClear() override;

    /// A piece is on its way back, and arrives after the delay.
    void collectPiece(float arrival);
    /// Where the slice of slot 1, 2 or 3 lies; zero for any other slot.
    Vec2 getPuzzlePiecePosInWorld(int slot) const;

    /// The pieces that have started back.
    int getCollectedPiece() const { return collectedPiece; }
    void setCollectedPiece(int value) { collectedPiece = value; }

private:
    void pieceDidArrive();

    std::array<SkeletonAnimation*, 3> slices{};
    int pendingPieces = 0;
    int collectedPiece = 0;
};

}  // namespace game
