#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/render/Sprite.h"
#include "game/data/level/elements/LinkedData.h"
#include "game/elements/ClearableSprite.h"

namespace game {

/// A layered knot, joined by lines to the ties that go when it goes.
class TieSprite : public SpriteKind<TieSprite, TieData, ClearableSprite> {
public:
    bool init(TieData* data);
    TieData* getTieData() const { return getData(); }

    void refreshSprite() override;
    void clear() override;
    void clearCompletely() override;
    void willClear() override;

    /// Goes whole because a linked tie has gone, even in the middle of losing a layer.
    void clearAllCauseLinkedTie();

    /// Its share of the lines, placed in the container's space. The board shows them.
    const std::vector<RefPtr<Sprite>>& getAllLineSprites() const { return lineSprites; }

private:
    void buildLines();
    void markWhollyCleared();
    /// Unlike other obstacles, a tie does not join the group of the match that hits it.
    bool beginTieHit();
    void clearFinish(Armature*, MovementEvent event, const std::string& movement);

    std::vector<RefPtr<Sprite>> lineSprites;
    /// The level that it had when it was cleared whole.
    std::optional<int> levelClearedWhole;
};

}  // namespace game
