#pragma once

#include "game/data/level/elements/LinkedData.h"
#include "game/elements/ElementSprite.h"

namespace game {

/// A hot-air balloon, held down by the laces to the elements around it.
class HABalloonSprite : public SpriteKind<HABalloonSprite, HABalloonData, ElementSprite> {
public:
    HABalloonData* getHABalloonData() const { return getData(); }

    bool readyToFlyAway() const;
    /// Both answer whether the first sprite's element was laced to this balloon.
    bool removeLinkedElement(ElementSprite* sprite);
    bool replaceLinkedElement(ElementSprite* oldSprite, ElementSprite* newSprite);

    // How the picture of the lace to a cell is laid, half way between that cell and the balloon's.
    float getLaceRotation(int row, int col) const;
    Vec2 getLaceLocationOffset(int row, int col) const;
    bool getLaceFlipX(int row, int col) const;
    static float getLaceRotation(int row, int col, int balloonRow, int balloonCol);
    static Vec2 getLaceLocationOffset(int row, int col, int balloonRow, int balloonCol);
    static bool getLaceFlipX(int row, int col, int balloonRow, int balloonCol);
};

}  // namespace game
