#pragma once

#include "engine/core/Ref.h"
#include "game/Prelude.h"
#include "game/config/TilePos.h"

namespace game {

/// The kinds of move that the hint search looks for, best first.
enum class HintPriority {
    MakesSameColor = 1,
    MakesStripeOrBomb = 2,
    MakesMissile = 3,
    TwoSameColors = 4,
    SameColorWithSpecial = 5,  ///< Or with a balloon.
    SameColorWithCandy = 6,
    TwoSpecials = 7,
    MatchesJelly = 8,
    MatchesBesideWool = 9,
    AnyMatch = 10,
    LoneSpecial = 11,
};

/// A move to show to the player. An empty one means that none was found.
class HintResult : public Ref {
public:
    bool isEmpty() const { return allHintElements.empty(); }
    bool containPos(int row, int col) const;

    /// Every cell to highlight.
    TilePosList& getAllHintElements() { return allHintElements; }
    const TilePosList& getAllHintElements() const { return allHintElements; }
    /// The cell of the piece to move.
    TilePos* getStartPos() const { return startPos.get(); }
    void setStartPos(TilePos* value) { startPos = value; }
    /// The cell that it moves to; null for a lone special.
    TilePos* getEndPos() const { return endPos.get(); }
    void setEndPos(TilePos* value) { endPos = value; }
    /// Whether the move fires specials instead of making a match.
    bool getIsSpecial() const { return isSpecial; }
    void setIsSpecial(bool value) { isSpecial = value; }

private:
    TilePosList allHintElements;
    RefPtr<TilePos> startPos;
    RefPtr<TilePos> endPos;
    bool isSpecial = false;
};

}  // namespace game
