#pragma once

#include "game/data/level/elements/BlasterData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A statue, which sheds one level with each direct hit.
class StatueSprite : public SpriteKind<StatueSprite, StatueData, ClearableSprite> {
public:
    StatueData* getStatueData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

private:
    bool isClearingCompletely = false;
};

}  // namespace game
