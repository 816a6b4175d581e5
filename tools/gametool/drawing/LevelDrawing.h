#pragma once

#include <array>
#include <optional>

#include "game/config/LevelCfg.h"
#include "tools/gametool/drawing/BoardDrawing.h"

namespace gametool {

/// How one kind of special piece comes in with the refill.
struct RefillChance {
    game::SpecialRepairType type;
    /// Out of 100.
    int rate = 100;
    /// None comes while the window holds this many.
    int most = 99;
    /// While the window holds no more than this many, `rateWhenFew` holds instead, if it is given.
    int few = 0;
    std::optional<int> rateWhenFew;
};

/// A refill rule of a page or of an entry tile.
struct Refill {
    std::vector<RefillChance> chances;
    /// The colours of the first new pieces, as letters: "RRGB".
    std::string firstColors;
    int bottleLevel = 1;
    game::ElementColor bottleColor = game::ElementColor::Unset;
    int compassLevel = 1;
    game::Direction compassDirection = game::Direction::None;
    int matchaBottles = 1;
    int drinks = 1;
};

/// A window of a page, and what makes the board move on from it.
struct Checkpoint {
    game::Cell topLeft;
    game::ConditionType leave = game::ConditionType::None;
    int number = 0;
};

struct PageDrawing {
    /// See `readBoard`.
    std::string board;
    Legend legend;
    /// The colours of new candies, as letters. A letter that is written twice comes twice as often.
    std::string colors = "RYBGP";
    bool topEntries = true;
    std::optional<Refill> refill;
    std::map<game::Cell, Refill> tileRefills;
    /// Entry tiles with colours of their own, as letters.
    std::map<game::Cell, std::string> tileColors;
    std::vector<Checkpoint> checkpoints{Checkpoint{}};
    int windowRows = game::GamePageCfg::kMaxGameArea;
    int windowCols = game::GamePageCfg::kMaxGameArea;
    game::GamePagePos position = game::GamePagePos::Center;
};

struct Guest {
    game::TargetCollectType wants;
    int count = 1;
    game::RoleType role = game::RoleType::Dog;
    /// The guest does not enter before this checkpoint, counted from 0 across all pages.
    int fromCheckpoint = 0;
    game::TargetFinishType finish = game::TargetFinishType::Count;
};

/// A level as tests, tours and the generator describe it. Its pages are numbered from 1 and played in order.
struct LevelDrawing {
    std::vector<PageDrawing> pages;
    std::vector<Guest> guests;
    int moves = 20;
    std::array<int, 3> stars{1000, 5000, 10000};
    int guestsAtOnce = 2;
    game::LevelDifficulty difficulty = game::LevelDifficulty::Normal;
    /// Late enough to have no tutorial, and every booster unlocked.
    int id = 100;
};

/// The level record, autoreleased. Mistakes in the drawing are thrown.
vantrel2d::VLDictionary* levelRecord(const LevelDrawing& level);
/// The level read from that record, autoreleased.
game::LevelCfg* drawLevel(const LevelDrawing& level);
/// That record as the text of a file in ConfigDev/Levels.
std::string levelJson(const LevelDrawing& level);

}  // namespace gametool
