#pragma once

#include "game/data/level/elements/CandyData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// An ordinary candy. A hit pops it, draws it into a new special, or turns it into one.
class CandySprite : public SpriteKind<CandySprite, CandyData, MoveableSprite> {
public:
    CandyData* getCandyData() const { return getData(); }

    void clear() override;
    void clearCompletely() override;
    void willClear() override;
    void playClearBySameLight(bool refresh) override;
    void playClearBySameLightDis() override;

    /// The sound and the burst of becoming a special.
    void playChangeEffect();
    /// Shows the special that it is becoming in place of the candy.
    void refreshToWillChangeEffect();

    ElementColor getOriginColorBeforeShuffle() const { return originColorBeforeShuffle; }
    void setOriginColorBeforeShuffle(ElementColor value) { originColorBeforeShuffle = value; }

private:
    void takeOnPendingEffect();
    /// A held candy becomes its special too. Its jelly goes in that, so it is offered once more, as if so far freed.
    void changeUnderLayer(int lockLevelToOffer);
    void becomeSpecial();
    void removeSameColorLight();

    Sprite* sameColorLightSprite = nullptr;
    ElementColor originColorBeforeShuffle = ElementColor::Red;
};

}  // namespace game
