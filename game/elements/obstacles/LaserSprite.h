#pragma once

#include <string>

#include "game/data/level/elements/BlasterData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A laser, which fires along its line on every third hit.
class LaserSprite : public SpriteKind<LaserSprite, LaserData, ClearableSprite> {
public:
    LaserData* getLaserData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void willClear() override;

    // Clips are named after the direction; all are empty when it has none.
    std::string getWaitAniName() const;
    std::string getClearAniName(int number) const;
    std::string getExplodeAniName() const;

private:
    std::string clipName(const std::string& suffix) const;
};

}  // namespace game
