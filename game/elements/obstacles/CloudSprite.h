#pragma once

#include "game/data/level/elements/CoverData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A cloud that hides a cell, and thins with each hit.
class CloudSprite : public SpriteKind<CloudSprite, CloudData, ClearableSprite> {
public:
    CloudData* getCloudData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

    void willClearCompletely();
};

}  // namespace game
