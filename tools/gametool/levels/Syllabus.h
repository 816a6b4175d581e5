#pragma once

#include <set>
#include <span>
#include <vector>

#include "game/config/LevelDifficulty.h"

namespace game {
class LevelCfg;
}

namespace gametool {

/// Something that a level may hold or ask for, and that a player has to be shown first. An order belongs to the topic
/// of the pieces that fill it.
enum class Topic {
    // What the first levels show
    Candies,
    Jelly,
    Stripes,
    Missiles,
    Bombs,
    SameColor,
    // Kinds
    Ice,  ///< With its ice sticks.
    Chocolate,
    Jam,
    Syrup,  ///< With its cherries.
    Nut,
    GiftBox,
    Wool,
    Balloon,
    Toaster,
    Butter,
    Drink,
    Louvers,
    Hat,
    Picnic,
    Tie,
    Umbrella,
    Board,
    Barrier,  ///< Barrier syrup.
    ToyBox,
    Plane,
    Lamps,
    Crystal,
    Cloud,
    Bottle,
    Vacuum,
    Laser,
    Shrub,
    Statue,
    BlastCandy,
    Compass,
    Maltose,  ///< With its boxes.
    Cotton,
    HotAirBalloon,
    Globe,
    Matcha,
    Dynamite,
    Puzzle,
    // What lies on pieces
    Lock,
    Wrapper,
    // The board itself
    Dispenser,  ///< An entry tile whose refill rule makes pieces.
    Pages,
    Checkpoints,
    Portal,
    Belt,
    TurnedGravity,
};

/// A level that carries a tutorial, and is made by hand.
struct SyllabusEntry {
    int level;
    /// Empty where the lesson is about a booster.
    std::vector<Topic> teaches;
};

/// In the order of their levels.
std::span<const SyllabusEntry> syllabus();
bool isLesson(int level);
/// The first level that may hold the topic.
int taughtAt(Topic topic);
const char* nameOf(Topic topic);

/// Everything that the level holds, makes in its refills or asks for.
std::set<Topic> topicsOf(const game::LevelCfg& level);

game::LevelDifficulty difficultyOf(int level);

/// How often the greedy bot wins a level, without boosters, from 0 to 1.
struct WinBand {
    double least;
    double most;
    /// What the calibrator aims at: far enough inside for the luck of its sample.
    double aim;

    bool holds(double rate, double slack = 0) const { return least - slack <= rate && rate <= most + slack; }
};

WinBand winBandOf(int level);

inline constexpr int kFewestMoves = 12;
inline constexpr int kMostMoves = 45;
/// Up to here, nearly everyone wins.
inline constexpr int kLastGentleLevel = 20;

}  // namespace gametool
