#pragma once

#include <map>

#include "game/data/level/elements/BlasterData.h"
#include "game/elements/MoveableSprite.h"

namespace game {

/// An umbrella. Each hit pours one colour into it, and with all five it flies off.
class UmbrellaSprite : public SpriteKind<UmbrellaSprite, UmbrellaData, MoveableSprite> {
public:
    UmbrellaData* getUmbrellaData() const { return getData(); }

    void refreshSprite() override;
    void clear() override { hit(false); }
    /// The same hit, except that a waiting colour which it has already gives way to a missing one.
    void clearCompletely() override { hit(true); }
    void willClear() override;

private:
    void hit(bool wantsNewColor);
    ElementColor takeColorOfHit(bool wantsNewColor);
    /// The pour effect. A hit that only took a lock or a wrapper off ends by itself.
    void showClearEffect(bool endsTheHit);
    void finishPour();
    void showCollectEffect();

    /// Set when it is full and no guest wants it.
    bool collectsItself = false;
    ElementColor currentColor = ElementColor::Red;
    Sprite* lighting = nullptr;
    std::map<ElementColor, Sprite*> panels;
};

}  // namespace game
