#pragma once

#include "game/data/level/elements/CoverData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A wall on the right or the bottom edge of a cell.
class BoardSprite : public SpriteKind<BoardSprite, BoardData, ClearableSprite> {
public:
    BoardData* getBoardData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;
};

}  // namespace game
