#pragma once

#include "game/data/level/elements/BlockerData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A crate of dynamite on two by two cells. Each hit lights a fuse, and the last one sets it off.
class DynamiteSprite : public SpriteKind<DynamiteSprite, DynamiteData, ClearableSprite> {
public:
    DynamiteData* getDynamiteData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void willClear() override;

private:
    void fuseDidLight();
};

}  // namespace game
