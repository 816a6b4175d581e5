/*
 * Turns the hand-written tutorials into level drawings and step records. `readCells` is the base
 * of the step helpers: they hand their cell notation to `stepOn`, which reads it into the lit
 * cells and, for swaps, the cells to move. `allTutorials` joins the four partial lists, and
 * `drawing()` then completes one entry by adding the shared legend and the fixed first colours.
 * Malformed cells or a wrong number of colour words throw `std::invalid_argument`, the cells as
 * soon as a list is built, the colours only when a level is drawn.
 */
#include "tools/gametool/tutorials/Tutorial.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>

#include "engine/core/Text.h"

namespace gametool {

using namespace game;

namespace {

// Merged into the legend of each page by `Tutorial::drawing()`, so a change here reaches every
// tutorial board that uses the name without defining it.
const Legend kSharedNames{{"j", "e1001"}, {"i", "?+105"}, {"I", "?+205"}, {"J", "?+~"},
                          {"D", "203"},   {"T", "303"},   {"c", "01106"}, {"K", "01206"}};

// Splits `columns` into one word per board column and stores each as the first colours of that
// column's topmost usable cell. "- RG B" on a board three columns wide leaves column 0 to chance,
// gives RG to column 1 and B to column 2. The page's legend must be complete by now, since the
// board is read through it.
void fixFirstColors(PageDrawing& page, const std::string& columns) {
    if (columns.empty()) return;
    const DrawnBoard board = readBoard(page.board, page.legend);
    const std::vector<std::string> words = split(columns, ' ');
    // Words are matched to columns by position alone, so a missing dash would shift the later
    // colours into the wrong columns. The count is compared with the width of the first row.
    if (words.size() != board.front().size()) throw std::invalid_argument("each column needs first colours or a dash");
    for (int col = 0; col < std::ssize(words); ++col) {
        if (words[col] == "-") continue;
        // Columns need not begin in row 0: cells whose tile is "0" are passed over from the top
        // down, and the refill is keyed by the first row below them.
        const auto top = std::ranges::find_if(board, [col](const auto& row) { return row[col].tile != "0"; });
        page.tileRefills[{static_cast<int>(top - board.begin()), col}].firstColors = words[col];
    }
}

// Shared by all helpers that light cells. The acting cells come first in `lit`, followed by the
// extra ones, and a cell named in both appears once: "34 44" with "43-45" lights 34, 44, 43 and
// 45.
TutorialStep stepOn(GuideStepType type, std::string text, std::string_view cells, std::string_view lit) {
    // The blank keeps the last acting cell and the first lit one from running together into one
    // word. When either part is empty, the stray blank does no harm, because `readCells` skips
    // empty words.
    TutorialStep step{type, std::move(text), readCells(std::string(cells) + " " + std::string(lit))};
    // Kept apart from `lit` because the order matters here: the first cell is the one dragged, the
    // second its target. Other step types leave `swapped` empty, so the cell of a `strike` is
    // found only in `lit`.
    if (type == GuideStepType::Swap) step.swapped = readCells(cells);
    return step;
}

}  // namespace

// Works on copies of the pages, so the tutorial itself stays as written and can be drawn again
// with the same result. There must be at least one page.
LevelDrawing Tutorial::drawing() const {
    LevelDrawing drawn{.pages = pages, .guests = guests, .id = level};
    // On a map with unique keys, insert skips those already present, so a page's own meaning of a
    // name wins over the shared one. This has to come before the first colours are fixed, as that
    // step reads the board with this legend.
    for (PageDrawing& page : drawn.pages) page.legend.insert(kSharedNames.begin(), kSharedNames.end());
    // Only the first page gets fixed colours; the refills of later pages stay as drawn.
    fixFirstColors(drawn.pages.front(), firstColors);
    // With two or more guests the default of `LevelDrawing` stays in force.
    if (guests.size() == 1) drawn.guestsAtOnce = 1;
    return drawn;
}

// Calls each part once and appends its entries. The list is rebuilt on every call, so a caller
// that needs it repeatedly should keep the result.
std::vector<Tutorial> allTutorials() {
    std::vector<Tutorial> all;
    // The order of this list is the order of the lessons in the result; nothing sorts them
    // afterwards.
    for (const auto part : {firstTutorials, earlyTutorials, middleTutorials, lateTutorials}) {
        // Each part returns a temporary, so its boards, legends and steps can be moved out instead
        // of copied.
        std::ranges::move(part(), std::back_inserter(all));
    }
    return all;
}

// Expands each word into its cells, row by row, and keeps the order in which cells first appear.
// "32-44" gives 32, 33, 34, 42, 43 and 44. Blank text gives an empty list. One digit per
// coordinate limits rows and columns to 0 to 9, and nothing here compares them with the size of a
// board.
std::vector<Cell> readCells(std::string_view text) {
    std::vector<Cell> cells;
    for (const std::string& word : split(text, ' ')) {
        if (word.empty()) continue;
        // A single cell becomes a block with equal corners, "43" turning into "43-43", so one
        // check and one pair of loops serve both forms.
        const std::string block = word.size() == 2 ? word + "-" + word : word;
        const auto digit = [&](int index) { return block[index] - '0'; };
        const auto isDigit = [&](int index) { return digit(index) >= 0 && digit(index) <= 9; };
        // The length is tested first because the later tests index up to position 4. The corners
        // must run from upper left to lower right: "44-32" is refused since row 4 lies below row
        // 3, where the loops would otherwise yield no cells without a word.
        if (block.size() != 5 || block[2] != '-' || !std::ranges::all_of(std::array{0, 1, 3, 4}, isDigit) ||
            digit(0) > digit(3) || digit(1) > digit(4)) {
            throw std::invalid_argument("\"" + word + "\" is neither a cell nor a block of cells");
        }
        for (int row = digit(0); row <= digit(3); ++row) {
            for (int col = digit(1); col <= digit(4); ++col) {
                // Overlapping blocks are common in the steps, so a cell already in the list is
                // skipped. The linear search is cheap for lists that rarely exceed a few dozen
                // cells.
                if (std::ranges::count(cells, Cell{row, col}) == 0) cells.push_back({row, col});
            }
        }
    }
    return cells;
}

namespace steps {

// Passes no acting cells, so `lit` holds just the given ones, and with the default argument it is
// empty.
TutorialStep tell(std::string text, std::string_view lit) {
    return stepOn(GuideStepType::Tap, std::move(text), {}, lit);
}

// Builds on `tell` and adds only the guest.
TutorialStep showOrder(std::string text, std::string_view lit) {
    TutorialStep step = tell(std::move(text), lit);
    // Guests are given by index, counted from 0.
    step.guests = {0};
    return step;
}

// Exactly two cells are expected, source before target, but the count is not checked here. Writing
// "44 34" instead of "34 44" reverses the drag.
TutorialStep drag(std::string text, std::string_view cells, std::string_view lit) {
    return stepOn(GuideStepType::Swap, std::move(text), cells, lit);
}

// Uses the same step type as `drag`; the single entry in `swapped`, in place of two, is what tells
// the two apart.
TutorialStep doubleTap(std::string text, std::string_view cell, std::string_view lit) {
    return stepOn(GuideStepType::Swap, std::move(text), cell, lit);
}

// Lights no cells, so it bypasses `stepOn`. The booster is recorded in this step alone: a `strike`
// that follows carries `BoostID::None` and relies on the choice made here.
TutorialStep pick(std::string text, BoostID booster) {
    return {.type = GuideStepType::ChooseBooster, .text = std::move(text), .booster = booster};
}

// The struck cell becomes the first entry of `lit`, ahead of the extra cells, and `swapped` stays
// empty.
TutorialStep strike(std::string text, std::string_view cell, std::string_view lit) {
    return stepOn(GuideStepType::UseBooster, std::move(text), cell, lit);
}

}  // namespace steps

}  // namespace gametool
