#pragma once

#include "game/data/level/elements/BlasterData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A vacuum. One hit charges it and the next makes it suck in the cells that it faces.
class VacuumsSprite : public SpriteKind<VacuumsSprite, VacuumsData, ClearableSprite> {
public:
    VacuumsData* getVacuumsData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void willClear() override;

    /// Which set of clips it plays: 1 up, 2 sideways, 3 down.
    int getAniIndex() const;
};

}  // namespace game
