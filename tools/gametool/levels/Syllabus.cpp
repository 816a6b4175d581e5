/*
 * Holds the teaching plan of the levels and derives from a level's number how hard it should be.
 * The table of lessons says which topics come in where, and isLesson and taughtAt search it.
 * difficultyOf places the hard levels by a fixed rhythm, and winBandOf builds on both to give the
 * win rate that a level should have. The tables are constant, so the answers depend on the
 * arguments alone.
 */
#include "tools/gametool/levels/Syllabus.h"

#include <algorithm>
#include <array>

namespace gametool {

using game::LevelDifficulty;

namespace {

using enum Topic;

// clang-format off
const SyllabusEntry kLessons[] = {
    {1, {Candies, Jelly}},
    {2, {Stripes}},
    {3, {Missiles}},
    {4, {Bombs}},
    {5, {SameColor}},
    {6, {Ice}},
    {8, {Chocolate}},
    {11, {Jam}},
    {12, {}},
    {16, {Syrup}},
    {21, {Lock}},
    {24, {}},
    {26, {Nut, Dispenser}},
    {31, {Pages, Checkpoints}},
    {36, {Portal}},
    {41, {GiftBox, Wrapper}},
    {51, {Wool}},
    {61, {Balloon}},
    {71, {Belt}},
    {81, {Toaster}},
    {91, {Butter}},
    {111, {TurnedGravity}},
    {131, {Drink}},
    {151, {Louvers}},
    {171, {Hat}},
    {191, {Picnic}},
    {211, {Tie}},
    {231, {Umbrella}},
    {251, {Board, Barrier}},
    {291, {ToyBox}},
    {331, {Plane}},
    {371, {Lamps}},
    {411, {Crystal}},
    {451, {Cloud}},
    {491, {Bottle}},
    {531, {Vacuum, Laser}},
    {571, {Shrub}},
    {611, {Statue}},
    {651, {BlastCandy}},
    {701, {Compass}},
    {751, {Maltose}},
    {841, {Cotton}},
    {931, {HotAirBalloon}},
    {1021, {Globe}},
    {1171, {Matcha}},
    {1321, {Dynamite}},
    {1501, {Puzzle}},
};

// Indexed by Topic, so the names must keep the order of the enum. The assertion below checks their
// count, not their order.
constexpr std::array kTopicNames{
    "candies", "jelly", "stripes", "missiles", "bombs", "same-colour specials",
    "ice", "chocolate", "jam", "syrup", "nuts", "gift boxes", "wool", "balloons", "toasters", "butter", "drinks",
    "louvres", "hats", "picnic mats", "ties", "umbrellas", "boards", "barrier syrup", "toy boxes", "planes", "lamps",
    "crystals", "clouds", "bottles", "vacuums", "lasers", "shrubs", "statues", "blast candies", "compasses", "maltose",
    "cotton", "hot-air balloons", "globes", "matcha", "dynamite", "puzzles",
    "locks", "wrappers",
    "dispensers", "pages", "checkpoints", "portals", "belts", "turned gravity",
};
// clang-format on
static_assert(kTopicNames.size() == static_cast<std::size_t>(TurnedGravity) + 1);

/// Each run of twenty levels ends with a very hard one. Its hard ones are at these places, the rows taking turns.
constexpr int kRunLength = 20;
// The row is the level divided by 20, modulo 7. Level 25 is in run 1 at place 5, so it is hard,
// and so are 30 and 35. Row 0 first matters in run 7, where it makes 148 and 154 hard, as its
// first turn falls on the gentle levels.
const std::vector<int> kHardPlaces[] = {{8, 14},    {5, 10, 15}, {4, 9, 16}, {7, 13, 18},
                                        {3, 8, 15}, {6, 12, 17}, {4, 10, 14}};

}  // namespace

std::span<const SyllabusEntry> syllabus() { return kLessons; }

bool isLesson(int level) { return std::ranges::count(kLessons, level, &SyllabusEntry::level) > 0; }

int taughtAt(Topic topic) {
    const auto teachesIt = [topic](const SyllabusEntry& entry) { return std::ranges::count(entry.teaches, topic) > 0; };
    // Every topic must have a lesson in the table, since the result of the search is dereferenced
    // unchecked.
    return std::ranges::find_if(kLessons, teachesIt)->level;
}

const char* nameOf(Topic topic) { return kTopicNames[static_cast<int>(topic)]; }

LevelDifficulty difficultyOf(int level) {
    if (level <= kLastGentleLevel) return LevelDifficulty::Normal;
    const int place = level % kRunLength;
    // A multiple of 20 closes its run. It is settled here, before the division below would count
    // it to the next one.
    if (place == 0) return LevelDifficulty::Hell;
    const std::vector<int>& hard = kHardPlaces[level / kRunLength % std::size(kHardPlaces)];
    return std::ranges::count(hard, place) > 0 ? LevelDifficulty::Hard : LevelDifficulty::Normal;
}

WinBand winBandOf(int level) {
    if (level <= kLastGentleLevel) return {0.85, 1, 0.97};
    if (difficultyOf(level) == LevelDifficulty::Hell) return {0.10, 0.25, 0.18};
    if (difficultyOf(level) == LevelDifficulty::Hard) return {0.25, 0.45, 0.35};

    // A lesson, and the level after it or after a hard one, is a breather. The others tighten as the game goes on.
    const bool isBreather =
        isLesson(level) || isLesson(level - 1) || difficultyOf(level - 1) != LevelDifficulty::Normal;
    // The falling aim reaches its floor of 0.62 at level 560. Level 402 gets 0.76 - 0.1005, or
    // about 0.66.
    return {0.45, 0.90, isBreather ? 0.82 : std::max(0.76 - level / 4000.0, 0.62)};
}

}  // namespace gametool
