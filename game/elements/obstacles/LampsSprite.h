#pragma once

#include <vector>

#include "game/data/level/elements/LampsData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A tray of three or five glasses ("bulbs"), which are served in order, each by a clear of its own colour.
class LampsSprite : public SpriteKind<LampsSprite, LampsData, ClearableSprite> {
public:
    bool init(LampsData* data);
    LampsData* getLampsData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

    void initBulbs();
    /// Slots count from the left, or from the top.
    Vec2 getBulbPos(int slot) const;
    Vec2 getBulbPosInWorld(int slot) const;

private:
    void buildTray();
    void hideServedBulbs();
    void callNextBulb();

    std::vector<SkeletonAnimation*> bulbs;
};

}  // namespace game
