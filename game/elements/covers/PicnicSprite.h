#pragma once

#include "game/data/level/elements/CollectorData.h"
#include "game/elements/ClearableSprite.h"

namespace vantrel2d {
class VLLabelSpriteFrame;
}

namespace game {

/// A cloth over a block of cells, with a cart that shows what it wants and how many more.
class PicnicSprite : public SpriteKind<PicnicSprite, PicnicData, ClearableSprite> {
public:
    PicnicData* getPicnicData() const { return getData(); }
    /// The picture on the cart, to which collected elements fly.
    Sprite* getTargetSprite() const { return targetSprite; }

    void refreshSprite() override;
    /// The piece of cloth for a cell, counted from its top left one.
    Sprite* createPicnicPieceSprite(int column, int row) const;

    /// Counts an element that fits at once, and shows that when it has landed.
    void collect(ElementSprite* element, float landing);
    /// The cart rolls off, the cloth fades, and the sprite removes itself.
    void runUncoverAni(float start);

private:
    int stillWanted() const;
    void buildCloth();
    void buildCart();
    void cheer();

    Sprite* cart = nullptr;
    Sprite* targetSprite = nullptr;
    Sprite* countBackground = nullptr;
    VLLabelSpriteFrame* countLabel = nullptr;
};

}  // namespace game
