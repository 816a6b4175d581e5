#pragma once

#include "game/data/level/elements/CollectibleData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A toaster. Every hit pops a slice of toast; it stays until no guest wants any more.
class ToasterSprite : public SpriteKind<ToasterSprite, ToasterData, ClearableSprite> {
public:
    ToasterData* getToasterData() const { return getData(); }

    void refreshSprite() override;
    bool canClearNow() override;
    void clear() override;
    void willClear() override;

    /// Takes the toaster off the board.
    void clearAfterFinishTarget();

    /// Whether it has been hit while nobody wanted toast, after which it has no bread for good.
    bool getIsEmpty() const { return isEmpty; }
    void setIsEmpty(bool value) { isEmpty = value; }

private:
    bool isEmpty = false;
};

}  // namespace game
