#pragma once

#include "game/data/level/elements/CoverData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// The ice under a piece, which loses one level with each hit.
class IceSprite : public SpriteKind<IceSprite, IceData, ClearableSprite> {
public:
    IceData* getIceData() const { return getData(); }

    void clear() override;
    void willClear() override;
};

}  // namespace game
