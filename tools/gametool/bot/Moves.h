#pragma once

#include <vector>

#include "game/config/EffectType.h"
#include "game/config/GameKey.h"
#include "game/data/level/GamePageData.h"

namespace gametool {

using namespace game;

/// A piece dragged to a neighbouring cell, or with both cells the same, a special that is tapped twice.
struct Move {
    Cell from;
    Cell to;

    bool isDoubleTap() const { return from == to; }
    friend bool operator==(const Move&, const Move&) = default;
};

/// Every move that the page's window would take, in reading order. A swap is listed once, except that of two specials,
/// whose effect centres on where the dragged one ends. The board must be at rest.
std::vector<Move> legalMoves(GamePageData& page);

/// The special that an element fires as; None for a wrapped one, for anything else and for null.
EffectType specialOf(const ElementData* element);

/// Whether two swapped pieces go off together.
bool isSpecialPair(const ElementData* first, const ElementData* second);

}  // namespace gametool
