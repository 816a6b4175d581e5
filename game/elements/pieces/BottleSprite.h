#pragma once

#include <string>

#include "game/data/level/elements/CollectibleData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// A bottle. Its first hit gives it a colour, further hits fill it, and a hit on a full one takes it away.
class BottleSprite : public SpriteKind<BottleSprite, BottleData, MoveableSprite> {
public:
    BottleData* getBottleData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

private:
    void showColor();
    ElementColor colorOfHit() const;
    /// Ends a hit that leaves it on the board.
    void change(std::string clip);
    /// Ends its last hit, `fillSeconds` after that shows.
    void leave(bool taken, float fillSeconds);

    /// What the next `willClear` plays.
    std::string pendingClip;
    /// Set when no guest takes it, so that it bursts.
    bool disappears = false;
};

}  // namespace game
