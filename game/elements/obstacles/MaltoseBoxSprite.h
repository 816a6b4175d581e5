#pragma once

#include "game/data/level/elements/BlockerData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A hive of maltose on two by two cells, which cracks with each hit and spills on the last.
class MaltoseBoxSprite : public SpriteKind<MaltoseBoxSprite, MaltoseBoxData, ClearableSprite> {
public:
    MaltoseBoxData* getMaltoseBoxData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void willClear() override;
};

}  // namespace game
