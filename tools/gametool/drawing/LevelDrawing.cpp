/*
 * Turns a level drawing into the nested dictionaries of a level record. `levelRecord` numbers the
 * pages, asks `pageRecord` for each and adds the guests and stars, while the smaller helpers each
 * hand a finished dictionary to the record around it. A page's text goes through `readBoard` once,
 * and the tile grid and the element layers are both taken from that result, so their sizes agree.
 * `drawLevel` and `levelJson` share this route, so a level in play and a level file come from the
 * same record.
 */
#include "tools/gametool/drawing/LevelDrawing.h"

#include <algorithm>
#include <set>

#include "game/config/CfgValue.h"
#include "game/config/CodeGrid.h"
#include "tools/gametool/levels/LevelFile.h"

namespace gametool {

using namespace game;

namespace {

// The default five letters add up to 100, and "RRGB" gives red 40 and green and blue 20 each.
constexpr int kWeightPerLetter = 20;

ColorWeights weightsOf(std::string_view letters) {
    ColorWeights weights;
    for (const char letter : letters) weights[colorOfLetter(letter)] += kWeightPerLetter;
    return weights;
}

VLDictionary* conditionRecord(ConditionType type, int number) {
    using Cfg = ConditionCfg;
    return CfgWriter().number(Cfg::kCfgKeyConditionType, type).number(Cfg::kCfgKeyConditionNum, number).done();
}

// The record keeps one table per property, each keyed by piece type, so every chance is spread
// over four maps. Two chances of the same type do not add up: the later one overwrites the earlier
// in all four.
VLDictionary* refillRecord(const Refill& refill) {
    using Cfg = SpecialRepairCfg;
    Cfg::PerType rates, most, few, ratesWhenFew;
    for (const RefillChance& chance : refill.chances) {
        rates[chance.type] = chance.rate;
        most[chance.type] = chance.most;
        few[chance.type] = chance.few;
        // With no `rateWhenFew` the ordinary rate is repeated, so reaching `few` changes nothing.
        // A rate of 30 alone gives 30 in both tables.
        ratesWhenFew[chance.type] = chance.rateWhenFew.value_or(chance.rate);
    }
    std::vector<int> colors;
    for (const char letter : refill.firstColors) colors.push_back(static_cast<int>(colorOfLetter(letter)));

    CfgWriter out;
    // Without first colours the key is left out, rather than written with an empty list.
    if (!colors.empty()) out.numbers(Cfg::kCfgKeySpecialRepairRepairColors, colors);
    return out.record(Cfg::kCfgKeySpecialRepairRepairRates, numbersByKey(rates))
        .record(Cfg::kCfgKeySpecialRepairRepairMaxCount, numbersByKey(most))
        .record(Cfg::kCfgKeySpecialRepairRepairMinCount, numbersByKey(few))
        .record(Cfg::kCfgKeySpecialRepairRepairMinRates, numbersByKey(ratesWhenFew))
        .number(Cfg::kCfgKeySpecialRepairBottleLevel, refill.bottleLevel)
        .number(Cfg::kCfgKeySpecialRepairBottleColor, refill.bottleColor)
        .number(Cfg::kCfgKeySpecialRepairCompassLevel, refill.compassLevel)
        .number(Cfg::kCfgKeySpecialRepairCompassDirection, refill.compassDirection)
        .number(Cfg::kCfgKeySpecialRepairMatchaBottleLevel, refill.matchaBottles)
        .number(Cfg::kCfgKeySpecialRepairDrinkCount, refill.drinks)
        .done();
}

// The first row sets the width for all, so the board needs at least one row, and no row may be
// shorter than the first.
template <class CodeOf>
std::vector<std::string> codeRows(const DrawnBoard& board, CodeOf codeOf) {
    return writeCodeGrid(static_cast<int>(board.size()), static_cast<int>(board.front().size()),
                         [&](Cell cell) { return codeOf(board[cell.row][cell.col]); });
}

/// Writes one of the tile layer's lists of extras for single tiles.
template <class Extra, class Write>
void writeTileExtras(CfgWriter& out, const char* key, const std::map<Cell, Extra>& extras, Write write) {
    // Each entry holds its cell and the extra itself under `key`, the same key that names the
    // whole list.
    std::vector<VLDictionary*> entries;
    for (const auto& [cell, extra] : extras) {
        entries.push_back(CfgWriter()
                              .number(TilesLayerCfg::kCfgKeyTilesLayerRow, cell.row)
                              .number(TilesLayerCfg::kCfgKeyTilesLayerCol, cell.col)
                              .record(key, write(extra))
                              .done());
    }
    // A page with no such extras gets no key at all.
    if (!entries.empty()) out.records(key, entries);
}

VLDictionary* tilesRecord(const PageDrawing& page, const DrawnBoard& board) {
    using Cfg = TilesLayerCfg;
    CfgWriter out;
    out.texts(Cfg::kCfgKeyTilesLayerTiles, codeRows(board, [](const DrawnCell& cell) { return cell.tile; }));
    writeTileExtras(out, Cfg::kCfgKeyTilesLayerSpecialRepair, page.tileRefills, refillRecord);
    writeTileExtras(out, Cfg::kCfgKeyTilesLayerUseOwnInit, page.tileColors,
                    [](const std::string& letters) { return numbersByKey(weightsOf(letters)); });
    return out.done();
}

VLDictionary* layersRecord(const DrawnBoard& board) {
    // The candy layer is in the set from the start, so it is written even for a board on which no
    // cell has a candy.
    std::set<ElementsLayerType> used{ElementsLayerType::Candy};
    for (const auto& row : board) {
        for (const DrawnCell& cell : row) {
            for (const auto& [layer, code] : cell.elements) used.insert(layer);
        }
    }
    CfgWriter out;
    for (const ElementsLayerType layer : used) {
        // Each layer is a grid of the full board size, with "00" in the cells that have nothing in
        // it. A layer used by one cell of a 3 by 3 board has one code and eight times "00".
        const auto rows = codeRows(board, [layer](const DrawnCell& cell) {
            return cell.elements.contains(layer) ? cell.elements.at(layer) : "00";
        });
        out.record(CfgWriter::key(layer), CfgWriter()
                                              .number(ElementsLayerCfg::kCfgKeyElementsLayerType, layer)
                                              .texts(ElementsLayerCfg::kCfgKeyElementsLayerElements, rows)
                                              .done());
    }
    return out.done();
}

VLDictionary* checkpointsRecord(const std::vector<Checkpoint>& checkpoints) {
    using Cfg = CheckpointCfg;
    CfgWriter out;
    for (int index = 0; index < std::ssize(checkpoints); ++index) {
        // The names bind to the fields of `Checkpoint` in their declared order, so a change of
        // that order in the struct must be made here too.
        const auto& [topLeft, leave, number] = checkpoints[index];
        out.record(CfgWriter::key(index), CfgWriter()
                                              .number(Cfg::kCfgKeyCheckpointIndex, index)
                                              .number(Cfg::kCfgKeyCheckpointStartRow, topLeft.row)
                                              .number(Cfg::kCfgKeyCheckpointStartCol, topLeft.col)
                                              .record(Cfg::kCfgKeyCheckpointCon, conditionRecord(leave, number))
                                              .done());
    }
    return out.done();
}

VLDictionary* pageRecord(const PageDrawing& page, int number, int next) {
    using Cfg = GamePageCfg;
    // The page's colours serve twice: as the filler colours of the drawn board here, and as the
    // weights of new candies below.
    const DrawnBoard board = readBoard(page.board, page.legend, page.topEntries, page.colors);
    const int rows = static_cast<int>(board.size());
    const int cols = static_cast<int>(board.front().size());
    const ColorWeights weights = weightsOf(page.colors);
    // The colour count is the number of different letters, 3 for "RRGB". The window is cut to the
    // board: a `windowCols` of 9 on a board of 6 columns is written as 6.
    return CfgWriter()
        .number(Cfg::kCfgKeyGamePage, number)
        .number(Cfg::kCfgKeyGamePageNextPage, next)
        .number(Cfg::kCfgKeyGamePageInitPos, page.position)
        .number(Cfg::kCfgKeyGamePageEditableColSum, cols)
        .number(Cfg::kCfgKeyGamePageEditableRowSum, rows)
        .number(Cfg::kCfgKeyGamePageCandyColorNum, weights.size())
        .record(Cfg::kCfgKeyGamePageSpecialRepair, page.refill ? refillRecord(*page.refill) : nullptr)
        .record(Cfg::kCfgKeyGamePageTilesLayer, tilesRecord(page, board))
        .record(Cfg::kCfgKeyGamePageElementsLayers, layersRecord(board))
        .number(Cfg::kCfgKeyGamePageRowSum, rows)
        .number(Cfg::kCfgKeyGamePageColSum, cols)
        .number(Cfg::kCfgKeyGamePageGameAreaCol, std::min(cols, page.windowCols))
        .number(Cfg::kCfgKeyGamePageGameAreaRow, std::min(rows, page.windowRows))
        .record(Cfg::kCfgKeyGamePageCheckpoints, checkpointsRecord(page.checkpoints))
        .record(Cfg::kCfgKeyGamePageInitCandyColors, numbersByKey(weights))
        .done();
}

VLDictionary* guestRecord(const Guest& guest, std::size_t index) {
    CfgWriter target;
    target.number(TargetItemCfg::kCfgKeyTargetItemCollectTargetNum, guest.count)
        .number(TargetItemCfg::kCfgKeyTargetItemFinishType, guest.finish)
        .number(TargetItemCfg::kCfgKeyTargetItemCollectType, guest.wants);
    // A guest from checkpoint 0 may enter from the beginning, so it has no condition and null is
    // passed on.
    VLDictionary* entering =
        guest.fromCheckpoint > 0 ? conditionRecord(ConditionType::GuestLeft, guest.fromCheckpoint) : nullptr;
    return CfgWriter()
        .number(RoleCfg::kCfgKeyRoleIndex, index)
        .number(RoleCfg::kCfgKeyRoleType, guest.role)
        .record(RoleCfg::kCfgKeyRoleTarget, target.done())
        .record(RoleCfg::kCfgKeyRoleEnterCondition, entering)
        .done();
}

}  // namespace

VLDictionary* levelRecord(const LevelDrawing& level) {
    CfgWriter pages;
    const int last = static_cast<int>(level.pages.size());
    for (int number = 1; number <= last; ++number) {
        // The last page names 0 as its next: three pages lead to 2, 3 and 0.
        pages.record(CfgWriter::key(number),
                     pageRecord(level.pages[number - 1], number, number < last ? number + 1 : 0));
    }
    std::vector<VLDictionary*> guests;
    // The size of the list before the push is the guest's index, so guests count from 0 while
    // pages count from 1.
    for (const Guest& guest : level.guests) guests.push_back(guestRecord(guest, guests.size()));
    CfgWriter stars;
    stars.number(LevelCfg::kCfgKeyLevelStarScore1, level.stars[0])
        .number(LevelCfg::kCfgKeyLevelStarScore2, level.stars[1])
        .number(LevelCfg::kCfgKeyLevelStarScore3, level.stars[2]);

    return CfgWriter()
        .number(LevelCfg::kCfgKeyLevelLimit, level.moves)
        .number(LevelCfg::kCfgKeyLevelMaxGuestSameTime, level.guestsAtOnce)
        .number(LevelCfg::kCfgKeyLevelDifficulty, level.difficulty)
        .record(LevelCfg::kCfgKeyLevelStar, stars.done())
        .records(LevelCfg::kCfgKeyLevelRoles, guests)
        .record(LevelCfg::kCfgKeyLevelGamePages, pages.done())
        .done();
}

LevelCfg* drawLevel(const LevelDrawing& level) { return make<LevelCfg>(level.id, levelRecord(level)); }

std::string levelJson(const LevelDrawing& level) {
    // The dictionaries are needed only until their text exists. The pool ends after the return
    // value is built, and the string lives on without them.
    const PoolScope pool;
    return levelFileText(levelRecord(level));
}

}  // namespace gametool
