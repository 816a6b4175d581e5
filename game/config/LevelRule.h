#pragma once

#include <string>
#include <vector>

#include "game/config/ElementsLayerType.h"
#include "game/config/GameKey.h"
#include "game/config/GamePageCfg.h"

namespace vantrel2d {
class VLJsonObject;
}

namespace game {

class ElementCfg;

/// One thing that a level record may not hold: where it is, as a path of the record's keys such as "l.1.n.0.b" or
/// "k[2].c.a", and why.
struct LevelFault {
    std::string field;
    std::string reason;

    /// "field: reason", or the reason alone for the record as a whole.
    std::string text() const { return field.empty() ? reason : field + ": " + reason; }
};

/// What a level may hold, and what the packer, the checker and the game itself hold every level to. Sizes, counts,
/// positions, weights and scores keep within what the board, its cell keys and the screen can hold, so that no sum or
/// product of them overflows; every code is of a known kind and is written as the game writes it. The shipped levels
/// lie well within: their largest page is 29 x 27 cells, their most moves 38 and their highest score 64,600.
class LevelRule {
public:
    /// Cell keys tell columns apart up to the key's row stride; rows are held to the same, so that a page is square
    /// at most and the codes' two-digit cells can name every cell.
    static constexpr int kMostPageRows = GameKey::kRowStride;
    static constexpr int kMostPageCols = GameKey::kRowStride;
    /// The window: what the screen shows at once.
    static constexpr int kMostWindowSide = GamePageCfg::kMaxGameArea;
    static constexpr int kMostWindowCells = kMostWindowSide * kMostWindowSide;
    /// The nine places round the centre where pages may lie.
    static constexpr int kMostPages = 9;
    static constexpr int kMostCheckpoints = 9;
    /// Guests come on stage one or two at a time; no shipped level has more than three in all.
    static constexpr int kMostGuestsOnStage = 2;
    static constexpr int kMostGuests = 9;
    /// Two digits; a play-on offer adds a few more.
    static constexpr int kMostMoves = 99;
    static constexpr int kMostOrder = 999;
    static constexpr int kMostScore = 9'999'999;
    static constexpr int kMostColorWeight = 10'000;
    /// A chance is in 100.
    static constexpr int kMostChance = 100;
    /// The longest code: a list of cells for each cell of a window, and more.
    static constexpr std::size_t kMostCodeLength = 512;
    /// The most faults that are named for one record: plenty to mend it by.
    static constexpr std::size_t kMostFaults = 20;

    /// What is wrong with a record, which may be of any kind: nothing for a level that may be played.
    static std::vector<LevelFault> faultsOf(Ref* record);
    /// The value of a JSON file as a record, a list, a number or a text; null for a null.
    static Ref* valueOf(const vantrel2d::VLJsonObject& root);
    /// The faults as one text, "; " between them; empty when there are none.
    static std::string describe(const std::vector<LevelFault>& faults);

    /// The layer that an element of this kind belongs in.
    static ElementsLayerType layerOf(const ElementCfg& element);
};

}  // namespace game
