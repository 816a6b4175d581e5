#pragma once

#include "game/data/level/elements/BlockerData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A present on two by two cells, which each hit unwraps a little further.
class GiftBoxSprite : public SpriteKind<GiftBoxSprite, GiftBoxData, ClearableSprite> {
public:
    bool init(GiftBoxData* box);
    GiftBoxData* getGiftBoxData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void willClear() override;

private:
    /// The wrappers on the first element inside, which the open box shows.
    int innerLevel() const;
};

}  // namespace game
