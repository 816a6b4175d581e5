#pragma once

#include "game/data/level/elements/CoverData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// Layers of syrup round a cherry or another element, or a barrier of hardened syrup.
class SryupSprite : public SpriteKind<SryupSprite, SryupData, ClearableSprite> {
public:
    bool init(SryupData* data);
    SryupData* getSryupData() const { return getData(); }

    void clear() override;
    void clearCompletely() override;
    void willClear() override;

    /// The element that shows through the syrup, or null.
    ElementSprite* getElementSpriteInside() const { return elementSpriteInside; }

private:
    ElementSprite* elementSpriteInside = nullptr;
};

}  // namespace game
