#pragma once

#include "game/board/GroupMatchingElements.h"
#include "game/board/HintResult.h"

namespace game {

class ElementsLayerData;
class GameData;
class TilesLayerData;

/// Finds matches and possible moves in the current window of a layer. It works on the model alone.
///
/// A search starts only from an idle element. With `acceptMoving`, neighbours that are still falling join in.
class CandyMatchingUtil {
public:
    /// The match through the element as a new group, or null; nothing is allocated when there is none.
    /// With `markWillClear` the group is also marked to be cleared.
    static GroupMatchingElements* checkNormalMatching(const ElementsLayerData* layer, ElementData* element,
                                                      bool markWillClear, bool acceptMoving);

    /// These four append the matching neighbours in one direction, nearest first.
    static void checkLeftMatching(const ElementsLayerData* layer, ElementData* element, ElementDataList& run,
                                  bool acceptMoving);
    static void checkRightMatching(const ElementsLayerData* layer, ElementData* element, ElementDataList& run,
                                   bool acceptMoving);
    static void checkTopMatching(const ElementsLayerData* layer, ElementData* element, ElementDataList& run,
                                 bool acceptMoving);
    static void checkBottomMatching(const ElementsLayerData* layer, ElementData* element, ElementDataList& run,
                                    bool acceptMoving);
    /// The left run, the element, and the right run.
    static ElementDataList checkRowMatching(const ElementsLayerData* layer, ElementData* element, bool acceptMoving);
    /// The top run, the element, and the bottom run.
    static ElementDataList checkColMatching(const ElementsLayerData* layer, ElementData* element, bool acceptMoving);
    /// The opposite corner of a matching two-by-two square at the element, or null.
    static ElementData* checkWillBeMissile(const ElementsLayerData* layer, ElementData* element, bool acceptMoving);

    /// The best move, never null. The run (or null) tells whether jelly and wool are worth preferring.
    /// Moves are tried out in the layer and taken back, so the board must be at rest.
    static HintResult* getHintElementDatas(const GameData* run, ElementsLayerData* layer, const TilesLayerData* tiles);
    /// A move of one kind, searched from a random cell; never null.
    static HintResult* getHintElementDatas(ElementsLayerData* layer, const TilesLayerData* tiles,
                                           HintPriority priority);
    /// Whether there is no match to make, no special to fire and no candy beside a same-colour special.
    static bool isDead(ElementsLayerData* layer, const TilesLayerData* tiles);
};

}  // namespace game
