#pragma once

#include <vector>

#include "game/board/BoardFwd.h"
#include "game/config/TilePos.h"

namespace game {

/// The kinds of missile target. The highest that the board offers is taken first.
enum class MissileSearchPriority {
    Anything = 1,
    Dynamite = 2,
    Obstacle = 3,
    ForPicnic = 4,
    Wanted = 5,         ///< Serves an open target directly.
    WantedBlocked = 6,  ///< Would serve one, but is locked, wrapped or covered.
    OpenToyBox = 7,
    FreesWool = 8,
    CandyWithEffect = 9,
};

/// Chooses where missiles fly: to what does most for the level. It changes nothing.
class MissileController {
public:
    using Targets = SpriteList<ClearableSprite>;
    /// Each group is the cells of one cover.
    using CoverGroups = std::vector<TilePosList>;

    static MissileController* sharedInstance();

    /// Up to `count` different pieces, none of them in the source's own match.
    Targets searchTargetForMissile(int count, ClearableSprite* source);
    /// The candidates of one kind; a piece may be listed more than once.
    Targets searchTargetForMissileEachPriority(MissileSearchPriority priority, ClearableSprite* source);
    /// Appends one piece from under each cover; with a target, only pieces that serve it.
    void searchTargetForCovered(Targets& candidates, const TargetItemData* target);
    /// Appends a group of this one cell, unless a group has the cell already.
    void addSingleTargetPos(CoverGroups& groups, int row, int col);
};

}  // namespace game
