#pragma once

#include <string>

#include "game/data/level/elements/BlasterData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A globe, which takes a colour, charges, and then strikes every candy of that colour.
class GlobeSprite : public SpriteKind<GlobeSprite, GlobeData, ClearableSprite> {
public:
    GlobeData* getGlobeData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void willClear() override;

    static std::string getSkinAniName(ElementColor color);
    std::string getWaitAniName() const;
    std::string getClearAniName() const;

    /// How long its strike takes, which the board tells it.
    float getReleasePowerTime() const { return releasePowerTime; }
    void setReleasePowerTime(float value) { releasePowerTime = value; }

private:
    bool hasColor() const;
    void wearColor();
    ElementColor takeColorOfHit();

    float releasePowerTime = 0.0f;
};

}  // namespace game
