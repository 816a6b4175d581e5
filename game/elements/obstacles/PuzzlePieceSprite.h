#pragma once

#include "game/data/level/elements/CollectibleData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// A slice that has left its puzzle. One hit bakes it and the next sends it home.
class PuzzlePieceSprite : public SpriteKind<PuzzlePieceSprite, PuzzlePieceData, MoveableSprite> {
public:
    PuzzlePieceData* getPuzzlePieceData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

    /// Plays the landing of the slice that came from that slot.
    void beginToWait(int slot);
};

}  // namespace game
