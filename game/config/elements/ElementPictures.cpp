// The pictures and skins that the kinds name for their sprites.

#include <algorithm>
#include <array>

#include "engine/core/Text.h"
#include "game/config/elements/ElementCfgs.h"

namespace game {

namespace {

// Indexed by the number of the colour from 0, so the order must follow the enum. Numbers 0 and 4
// both give White.
constexpr std::array kColorSkins{"White", "Red", "Yellow", "Blue", "White", "Green", "Purple"};
constexpr std::array kShrubSkins{"Blue", "Pink", "Yellow"};

// Picture and skin share a row so that getTargetFrameName and getAniSkinName cannot drift apart
// for the same type.
struct BlastTarget {
    const char* frame;
    const char* skin;
};

// The row is the type's number less 1, not the number in the file name: type 4 is row 3, which is
// candy_5.png with the skin Green.
constexpr std::array kBlastTargets{
    BlastTarget{"Picnic/candy_1.png", "Red"},
    BlastTarget{"Picnic/candy_2.png", "Yellow"},
    BlastTarget{"Picnic/candy_3.png", "Blue"},
    BlastTarget{"Picnic/candy_5.png", "Green"},
    BlastTarget{"Picnic/candy_6.png", "Purple"},
    BlastTarget{"Picnic/picnic_jelly.png", "Jelly"},
    BlastTarget{"Picnic/chocolate_1.png", "Choco"},
    BlastTarget{"Picnic/nut1.png", "Nut"},
    BlastTarget{"GameElement/balloon.png", "Balloon"},
    BlastTarget{"GameElement/Bottle/bottle_0_1.png", "Bottle"},
    BlastTarget{"GameElement/Compass/compass.png", "Compass"},
};

// The first eight targets have the same pictures as in kBlastTargets. From 9 on they differ (9 is
// a bulb here and a balloon there), so the numbers of the two enums are not interchangeable.
constexpr std::array kPicnicTargets{
    "Picnic/candy_1.png",       "Picnic/candy_2.png",       "Picnic/candy_3.png",       "Picnic/candy_5.png",
    "Picnic/candy_6.png",       "Picnic/picnic_jelly.png",  "Picnic/chocolate_1.png",   "Picnic/nut1.png",
    "Picnic/picnic_bulb.png",   "Picnic/picnic_toy.png",    "Picnic/picnic_bottle.png", "Picnic/picnic_compass.png",
    "Picnic/picnic_statue.png", "Picnic/picnic_cotton.png",
};

/// The table's entry for a value, the first entry standing for `first` and for all values that the table lacks.
template <class Table, class Value>
const auto& entryFor(const Table& table, Value value, int first) {
    // With first = 1, shrub group 3 gives index 2, Yellow; groups 0 and 4 give -1 and 3, which
    // both fall back to entry 0, Blue.
    const int index = static_cast<int>(value) - first;
    return table[index >= 0 && index < std::ssize(table) ? index : 0];
}

/// A cotton picture, by the sides on which the chain comes and goes; None at an end of the chain.
struct CottonLink {
    Direction previous;
    Direction next;
    int picture;
};

using enum Direction;
// Corners are listed both ways round with one picture, so they look the same whichever way the
// chain runs. Ends do depend on it: a lone neighbour on the right gives 9 if it comes before and
// 11 if it comes after. Straight runs are absent because getFrameName settles them first.
constexpr std::array kCottonLinks{
    CottonLink{None, None, 14}, CottonLink{None, Right, 11}, CottonLink{None, Left, 12}, CottonLink{None, Down, 14},
    CottonLink{None, Up, 13},   CottonLink{Right, None, 9},  CottonLink{Left, None, 10}, CottonLink{Down, None, 7},
    CottonLink{Up, None, 8},    CottonLink{Down, Right, 1},  CottonLink{Right, Down, 1}, CottonLink{Up, Right, 2},
    CottonLink{Right, Up, 2},   CottonLink{Up, Left, 3},     CottonLink{Left, Up, 3},    CottonLink{Down, Left, 4},
    CottonLink{Left, Down, 4},
};
constexpr int kCottonAlongColumn = 5;
constexpr int kCottonAlongRow = 6;

bool liesOnSide(const TilePos* neighbour, const TilePos& cell, Direction side) {
    // A missing neighbour fits only None, and None fits only a missing neighbour; this also keeps
    // the null pointer from being read below.
    if (!neighbour || side == None) return !neighbour && side == None;
    return neighbour->getCell() == Cell{cell.getRow() + rowStep(side), cell.getCol() + colStep(side)};
}

std::string cottonPicture(int number) { return format("GameElement/Cotton/cotton_%d.png", number); }

}  // namespace

std::string BottleCfg::getAniSkinName(ElementColor color) { return entryFor(kColorSkins, color, 0); }

std::string GlobeCfg::getAniSkinName(ElementColor color) { return entryFor(kColorSkins, color, 0); }

std::string ShrubCfg::getAniSkinName(int group) { return entryFor(kShrubSkins, group, 1); }

std::string BlastCandyCfg::getTargetFrameName(BlastCandyTargetType type) {
    return entryFor(kBlastTargets, type, 1).frame;
}

std::string BlastCandyCfg::getAniSkinName(BlastCandyTargetType type) { return entryFor(kBlastTargets, type, 1).skin; }

std::string PicnicCfg::getTargetFrameName(PicnicTargetType type) { return entryFor(kPicnicTargets, type, 1); }

std::string CottonCfg::getFrameName(const TilePos* previous, const TilePos* current, const TilePos* next) {
    // Straight links are settled by comparing the two neighbours with each other, which needs both
    // of them; an end of the chain always goes on to the table.
    if (previous && next && previous->getRow() == next->getRow()) return cottonPicture(kCottonAlongRow);
    if (previous && next && previous->getCol() == next->getCol()) return cottonPicture(kCottonAlongColumn);
    // From here on current is dereferenced, so it must not be null. With the previous cell on the
    // left and the next one below, the entry {Left, Down} gives picture 4.
    const auto link = std::ranges::find_if(kCottonLinks, [&](const CottonLink& candidate) {
        return liesOnSide(previous, *current, candidate.previous) && liesOnSide(next, *current, candidate.next);
    });
    return link == kCottonLinks.end() ? std::string() : cottonPicture(link->picture);
}

}  // namespace game
