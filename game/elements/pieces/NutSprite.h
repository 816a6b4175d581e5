#pragma once

#include "game/data/level/elements/CollectibleData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// A nut, which loses one shell with each hit.
class NutSprite : public SpriteKind<NutSprite, NutData, MoveableSprite> {
public:
    NutData* getNutData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

private:
    void crack();
};

}  // namespace game
