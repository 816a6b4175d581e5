#pragma once

#include "game/config/TilePos.h"
#include "game/data/level/elements/CoverData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// The butter under a piece. One hit clears it, and a move that clears none lets it grow.
class ButterSprite : public SpriteKind<ButterSprite, ButterData, ClearableSprite> {
public:
    ButterData* getButterData() const { return getData(); }

    void clear() override;
    void willClear() override;

    /// Whether it is at rest and has somewhere to grow.
    bool canSpreadNow() const;
    /// The neighbouring cells that it may grow into.
    TilePosList getCanSpreadTile() const;
    /// Whether butter may be put on a cell. Only poured butter is allowed on one without a piece.
    static bool ifCanSpreadTile(int row, int col, bool allowEmpty);
};

}  // namespace game
