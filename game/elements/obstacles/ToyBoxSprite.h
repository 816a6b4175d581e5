#pragma once

#include "game/data/level/elements/BlasterData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A toy box. One hit opens it and the next collects the toy, unless it has closed again.
class ToyBoxSprite : public SpriteKind<ToyBoxSprite, ToyBoxData, ClearableSprite> {
public:
    ToyBoxData* getToyBoxData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

    /// Asks it to close, which a box that has just opened ignores twice.
    void autoClose();

private:
    void swingLid(const char* clip);
};

}  // namespace game
