/*
 * Turns the tutorials into the table of guide records that the game's guide is driven by.
 * guideTable starts from the present table and replaces the entries of the level tutorials, then
 * those of the booster tutorials. Both kinds pass through guideRecord, which numbers the steps and
 * has stepRecord write each one, and they differ in how the speaker's height is chosen. For levels
 * it depends on the lit cells, and a list of cells to avoid may be added.
 */
#include "tools/gametool/tutorials/GuideFile.h"

#include <algorithm>
#include <set>

#include "engine/core/Text.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "tools/gametool/tutorials/Tutorial.h"

namespace gametool {

using namespace game;

namespace {

// The numbers are written into the records as "hp", so they are part of the data format and must
// not be reordered.
enum class HeadPos { Low = 0, Middle = 1, High = 2 };

/// How many rows above the middle of the board the speech bubble ends when the speaker stands high.
constexpr float kRowsClearOfSpeaker = 2.5f;

struct BoosterTutorial {
    GuideID guide;
    std::vector<TutorialStep> steps;
};

/// The dialog tries these in turn, so while the three boosters unlock together only the first is ever seen.
std::vector<BoosterTutorial> boosterTutorials() {
    using namespace steps;
    return {{GuideID::RandomSpecials, {tell("boosters"), tell("boostersGive"), tell("boostersFree")}},
            {GuideID::SuperCake, {pick("pickCake", BoostID::SuperCake)}},
            {GuideID::DoubleMissile, {pick("pickButterflies", BoostID::DoubleMissile)}}};
}

ValueVector cellTexts(const std::vector<Cell>& cells) {
    ValueVector texts;
    for (const Cell cell : cells) texts.emplace_back(format("%d,%d", cell.row, cell.col));
    return texts;
}

/// Cells that touch share an outline. The first cell stays first, for the arrow that points at it.
ValueVector litGroups(std::vector<Cell> cells) {
    ValueVector groups;
    while (!cells.empty()) {
        std::vector<Cell> group{cells.front()};
        cells.erase(cells.begin());
        // The group grows while it is walked, so the size is read anew each time and newly joined
        // cells bring in their own neighbours. Only a shared side counts: a diagonal neighbour is
        // 1 + 1 = 2 away and stays apart. "62-73 65-76" gives two groups of four, while "52-54 63"
        // gives one, as 63 lies right below 53.
        for (std::size_t i = 0; i < group.size(); ++i) {
            const auto isApart = [from = group[i]](Cell to) {
                return std::abs(from.row - to.row) + std::abs(from.col - to.col) > 1;
            };
            // The touching cells end up at the back of the list, with the order kept on both
            // sides. The result points into cells, so it has to be copied to the group before it
            // is erased.
            const auto touching = std::ranges::stable_partition(cells, isApart);
            group.insert(group.end(), touching.begin(), touching.end());
            cells.erase(touching.begin(), touching.end());
        }
        groups.emplace_back(cellTexts(group));
    }
    return groups;
}

Value stepRecord(const TutorialStep& step, int number, HeadPos head) {
    ValueMap record{{"ID", number},
                    {"t", static_cast<int>(step.type)},
                    {"hp", static_cast<int>(head)},
                    {"tk", "Guide-" + step.text}};
    // Optional keys are left out rather than written empty: a step without a booster, lit cells, a
    // swap or guests has no such entry.
    if (step.booster != BoostID::None) record["bid"] = static_cast<int>(step.booster);
    if (!step.lit.empty()) record["lps"] = litGroups(step.lit);
    if (!step.swapped.empty()) record["sc"] = cellTexts(step.swapped);
    ValueVector guests;
    for (const int guest : step.guests) guests.emplace_back(std::to_string(guest));
    if (!guests.empty()) record["lr"] = guests;
    return record;
}

// Steps are numbered from 1, as the count is taken before the record is added. The caller's headOf
// decides where the speaker stands for each step.
template <class HeadOf>
ValueMap guideRecord(GuideID guide, const std::vector<TutorialStep>& steps, HeadOf headOf) {
    ValueVector records;
    for (const TutorialStep& step : steps) records.push_back(stepRecord(step, std::ssize(records) + 1, headOf(step)));
    return {{"ID", static_cast<int>(guide)}, {"Steps", records}};
}

/// A later swap counts on what falls in the columns that the tutorial uses, so no booster may be placed in them.
std::vector<Cell> cellsToAvoid(const Tutorial& tutorial, int rows) {
    // With a single swap nothing that falls later matters, so the list stays empty. Otherwise
    // whole columns are taken, not just the lit rows: level 1 lights columns 2 to 4 and then 5,
    // which over 7 rows makes 28 cells. The set drops the repeats when swaps or lit cells share a
    // column.
    if (std::ranges::count(tutorial.steps, GuideStepType::Swap, &TutorialStep::type) < 2) return {};
    std::set<Cell> cells;
    for (const TutorialStep& step : tutorial.steps) {
        if (step.type != GuideStepType::Swap) continue;
        for (const Cell lit : step.lit) {
            for (int row = 0; row < rows; ++row) cells.insert({row, lit.col});
        }
    }
    return {cells.begin(), cells.end()};
}

ValueMap levelGuideRecord(GuideID guide, const Tutorial& tutorial) {
    // Only the first page counts. It is copied, so it stays valid even if drawing() returns a
    // temporary.
    const PageDrawing page = tutorial.drawing().pages.front();
    // A board that moves on is taller than its window: level 31 draws 14 rows but shows 7, so 7 is
    // used.
    const int rows = std::min<int>(page.windowRows, std::ssize(readBoard(page.board, page.legend)));
    // With 9 rows the middle is 4.5, so rows 0 and 1 lie high. With 7 it is 3.5 and only row 0
    // does, since 3.5 - 1 is not more than 2.5. One high cell is enough to send the speaker low,
    // and a step that lights nothing gets the high place.
    const auto liesHigh = [rows](Cell cell) { return rows / 2.f - cell.row > kRowsClearOfSpeaker; };
    ValueMap record = guideRecord(guide, tutorial.steps, [&](const TutorialStep& step) {
        return std::ranges::any_of(step.lit, liesHigh) ? HeadPos::Low : HeadPos::High;
    });
    if (const auto avoided = cellsToAvoid(tutorial, rows); !avoided.empty()) record["Avoid"] = cellTexts(avoided);
    return record;
}

}  // namespace

// Entries of the present table under other guide ids are kept. An id that is written twice keeps
// the last record, so boosters win over levels. The ids of the levels are asked of the current
// user, who must therefore exist before the call.
Value guideTable(const Value& present) {
    ValueMap table = present.asMap();
    const auto keyOf = [](GuideID guide) { return std::to_string(static_cast<int>(guide)); };
    for (const Tutorial& tutorial : allTutorials()) {
        const GuideID guide = DataManager::currentUser()->shouldGuideLevel(tutorial.level);
        table[keyOf(guide)] = levelGuideRecord(guide, tutorial);
    }
    for (const auto& [guide, steps] : boosterTutorials()) {
        table[keyOf(guide)] = guideRecord(guide, steps, [](const TutorialStep&) { return HeadPos::Middle; });
    }
    return table;
}

}  // namespace gametool
