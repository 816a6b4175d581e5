#pragma once

#include <string>

#include "game/data/level/elements/CollectibleData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// A compass, whose needle turns after every move and loses one of its points with each hit.
class CompassSprite : public SpriteKind<CompassSprite, CompassData, MoveableSprite> {
public:
    CompassData* getCompassData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

    /// Turns the needle a quarter, clockwise.
    void rotatePointer();

    /// The clips for its direction and level; empty for an unknown direction.
    std::string getWaitAniName() const { return clipName("", true); }
    std::string getClearAniName() const { return clipName("Clear", false); }
    std::string getRotateAniName() const { return clipName("Rotate", true); }

private:
    std::string clipName(const std::string& prefix, bool withLevel) const;
};

}  // namespace game
