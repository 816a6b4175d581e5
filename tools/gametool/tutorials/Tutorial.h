#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/config/BoostID.h"
#include "game/config/GuideID.h"
#include "tools/gametool/drawing/LevelDrawing.h"

namespace gametool {

/// One step of a tutorial. Its text is "Guide-" + `text` in the table GuideText.
struct TutorialStep {
    game::GuideStepType type = game::GuideStepType::Tap;
    std::string text;
    std::vector<game::Cell> lit;
    /// The piece to drag and where to, or the one special to tap twice.
    std::vector<game::Cell> swapped;
    std::vector<int> guests;
    game::BoostID booster = game::BoostID::None;
};

/// A hand-made level, and the tutorial that starts with it.
struct Tutorial {
    int level;
    std::vector<Guest> guests;
    /// Besides their own legends, the boards may use these names:
    ///
    ///     j     a jelly of any colour         i  I  any candy on thin and on thick ice    J  any candy on jam
    ///     D  T  chocolate of 2 and 3 layers   c  K  a cherry in 1 and in 2 layers of syrup
    std::vector<PageDrawing> pages;
    /// The first candies that fall into each column, so that no chance cascade upsets a later step: "- RG B".
    std::string firstColors;
    std::vector<TutorialStep> steps;

    /// The level, whose moves and stars are still to be calibrated.
    LevelDrawing drawing() const;
};

/// One for each lesson of the syllabus, in its order.
std::vector<Tutorial> allTutorials();

// The parts of that list, each in a file of its own.
std::vector<Tutorial> firstTutorials();
std::vector<Tutorial> earlyTutorials();
std::vector<Tutorial> middleTutorials();
std::vector<Tutorial> lateTutorials();

/// Reads cells that are written as a row digit and a column digit each: "43" is row 4, column 3, "32-44" is the block
/// between two corners, and blanks separate several. Mistakes are thrown.
std::vector<game::Cell> readCells(std::string_view text);

/// The steps of a tutorial, with their cells in that notation.
namespace steps {

/// A text to read, with these cells lit.
TutorialStep tell(std::string text, std::string_view lit = {});
/// The same with the first guest and the order in the light.
TutorialStep showOrder(std::string text, std::string_view lit = {});
/// The player drags the first of two cells onto the second. They are lit along with the others.
TutorialStep drag(std::string text, std::string_view cells, std::string_view lit = {});
TutorialStep doubleTap(std::string text, std::string_view cell, std::string_view lit = {});
TutorialStep pick(std::string text, game::BoostID booster);
/// The player uses the chosen booster on the cell.
TutorialStep strike(std::string text, std::string_view cell, std::string_view lit = {});

}  // namespace steps

}  // namespace gametool
