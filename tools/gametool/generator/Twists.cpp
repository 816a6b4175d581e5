// How each obstacle is put in the way of a stage's goal, and how each helper is aimed at it.

#include <algorithm>

#include "engine/core/Text.h"
#include "game/config/CellShapes.h"
#include "tools/gametool/generator/Mechanics.h"
#include "tools/gametool/generator/Placing.h"

namespace gametool {

using engine::format;
using game::stepFrom;
using Refilled = game::SpecialRepairType;

namespace {

// Out of reach of toughness, which boards caps at 4.
constexpr int kUnbreakable = 9;
/// The colour that mats, planes and blast candies take. No guest orders it.
constexpr int kSpareColor = 2;

// The 4 on top keeps the most above the least, however small the stage's share. At effort and
// share 1, a count of 16 gives 4 to 20 cells.
Extent upTo(const Stage& stage, float count) { return {4, stage.sized(count) + 4}; }

/// An obstacle is a little softer than the goal that it guards.
int softly(const Stage& stage, int depth, int most) { return stage.toughness(std::max(depth - 1, 1), most); }

void guard(Stage& stage, Use use, float count, int most, const char* before, const char* after) {
    // The layer digit goes between the two parts of the code: "10" and "06" with one layer make
    // "10106".
    for (const auto& [cell, depth] : findGuard(stage, use, upTo(stage, count))) {
        stage.put(cell, format("%s%d%s", before, softly(stage, depth, most), after), use);
    }
}

/// The number by which mats and blast candies name a colour.
int collectorCode(const Stage& stage, int index) {
    // The letter's place in this fixed row, from 1, whatever the palette's order: B is 3.
    // Stage::color numbers colours in its own way.
    return 1 + static_cast<int>(std::string_view("RYBGP").find(stage.palette[index]));
}

void chocolate(Stage& stage) { guard(stage, Use::Block, 16, 4, "", "03"); }
void syrup(Stage& stage) { guard(stage, Use::Block, 14, 3, "001|00", "06"); }
void barriers(Stage& stage) { guard(stage, Use::Block, 12, 5, "10", "06"); }
// Nuts fall, so unlike the blocks above they cost no playroom.
void nuts(Stage& stage) { guard(stage, Use::Loose, 10, 3, "", "07"); }

void locks(Stage& stage) {
    Cells lockable;
    for (const auto& [cell, plot] : stage.plots) {
        // Works on goal pieces that are already on the stage, so the goal has to be laid before.
        const bool takesLock = plot.piece == "e1001" || plot.piece == "12" || plot.piece.ends_with("07");
        if (plot.isGoal && takesLock && plot.fall > 2 && !plot.isCovered) lockable.push_back(cell);
    }
    // With fewer than four such pieces, or too little playroom once they are held, locks with
    // pieces of their own guard the goal instead.
    if (lockable.size() < 4 || !stage.leavesRoom(lockable, Use::Block))
        return guard(stage, Use::Block, 14, 2, "l", "001");
    // Keeps the piece and puts the lock in front of it: "12" becomes "l112". As a block it no
    // longer counts as falling.
    for (const Cell cell : lockable) stage.put(cell, "l1" + stage[cell].piece, Use::Block);
}

void ties(Stage& stage) {
    // One level for the whole chain, whatever the depth of its cells.
    const int level = stage.toughness(2, 5);
    for (const Cells& chain : findPaths(stage, stage.dice.between(3, 6), Use::Rooted, nearGoal(stage))) {
        for (const Cell cell : chain) {
            Cells links = chain;
            // Leaves only the cells next to this one. As the line never touches itself, that is
            // one for an end and two for the others. Between columns 5 and 7 of page row 3, level
            // 2 gives "0305|0307|l210".
            std::erase_if(links, [cell](Cell other) { return !game::areNeighbours(cell, other); });
            stage.put(cell, stage.codeOf(links, "|") + format("l%d10", level), Use::Rooted);
        }
    }
}

void clouds(Stage& stage) {
    for (const auto& [cell, depth] : findFigure(stage, areaMotifs(), Use::Cover, upTo(stage, 20), nearGoal(stage))) {
        // Each cell gets a cover of its own, so layers can differ within the figure.
        stage.putCover({cell}, format("c%d23", softly(stage, depth, 3)));
    }
}

void picnic(Stage& stage) {
    const auto [rows, cols] = stage.dice.pick<Cell>({{2, 2}, {3, 2}, {2, 3}, {3, 3}, {2, 4}, {3, 4}, {2, 5}, {3, 5}});
    const std::vector<Cells> mats = findPatches(stage, rows, cols, Use::Cover, nearGoal(stage));
    // A multiple of five: at effort and share 1, 3.6 rounds to 4 and gives 20.
    const int count = std::clamp(stage.scaled(3.6f) * 5, 10, 60);
    const bool isTurned = stage.frame.isSideways();
    for (int index = 0; index < std::ssize(mats); ++index) {
        // The code wants width and height as on the screen, and on a sideways page the stage's
        // rows run across. The second mat takes the next colour of the palette.
        stage.putCover(mats[index], format("n%02dw%02dh%02dt%02d15", count, isTurned ? rows : cols,
                                           isTurned ? cols : rows, collectorCode(stage, kSpareColor + index)));
    }
}

void louvers(Stage& stage) {
    const int length = stage.dice.between(3, 4);
    const int layers = stage.toughness(1, 2);
    const bool isUpright = stage.dice.chance(50);
    const auto hang = [&](const Cells& cells) {
        // A louvre shortens towards its anchor, which is at the floor or at the side.
        const Cell anchor = isUpright ? cells.back() : cells.front();
        // For an upright one this looks from the bottom cell to the second from the top, which
        // gives up. That needs a length of 3 or more; with 2, both would be the same cell.
        const Direction way = directionBetween(anchor, cells[1]);
        stage.putCover(cells, format("L%02dl%02dc%dt%d08", layers == 2 ? length : 0, length, layers, stage.codeOf(way)),
                       anchor);
    };
    layPatches(stage, stage.sized(3.4f), isUpright ? length : 1, isUpright ? 1 : length, Use::Cover, nearGoal(stage),
               hang);
}

/// Fences the goal in, or else a figure.
void boards(Stage& stage) {
    Cells yard = stage.cellsWhere(&Plot::isGoal);
    const auto isLoose = [&](Cell cell) { return stage[cell].isOnRoute || stage[cell].pieceUse == Use::Rooted; };
    // A goal that is small, crossed by a route or bound to other cells cannot be fenced, and a
    // figure near it takes its place.
    if (yard.size() < 8 || std::ranges::any_of(yard, isLoose) || !stage.leavesRoom(yard, Use::Cover)) {
        yard = cellsOf(findFigure(stage, areaMotifs(), Use::Cover, {8, 24}, nearGoal(stage)));
    }
    const bool hasFirmSides = stage.dice.chance(25);
    int walls = 0;
    for (const Cell cell : yard) {
        // The lower side stays open. A block of two rows by four, clear of the stage's edges, gets
        // 4 + 2 + 2 walls.
        for (const Direction way : {Direction::Up, Direction::Left, Direction::Right}) {
            const Cell outside = stepFrom(cell, way);
            if (!stage.has(outside) || game::containsCell(yard, outside)) continue;
            // A wall must not cut a belt, a route or a piece that spans cells, on either side of
            // the edge.
            const auto isCrossed = [&](Cell end) {
                return stage[end].belt != Direction::None || stage[end].isOnRoute || stage[end].pieceUse == Use::Rooted;
            };
            if (isCrossed(cell) || isCrossed(outside)) continue;
            const bool isFirm = hasFirmSides && way != Direction::Up && stage[cell].in == Direction::Down;
            stage.putWall(cell, outside, isFirm ? kUnbreakable : stage.toughness(1, 4));
            ++walls;
        }
    }
    // By now the walls are on the stage, so it is of no further use after the throw.
    if (walls < 4 || walls > 26) throw Misfit("no fence worth the name");
}

/// How much of the goal lies along a ray, and how long the ray is.
float worthOfRay(const Stage& stage, Cell from, Direction way, int reach) {
    float worth = 0;
    for (int steps = 1; steps <= reach; ++steps) {
        const Cell cell = stepFrom(from, way, steps);
        // Gaps add nothing but do not end the ray. One plain cell and one of the goal make 0.85.
        if (stage.has(cell)) worth += stage[cell].isGoal ? 0.7f : 0.15f;
    }
    return worth;
}

/// Lays a piece, or a pair, pointing at the goal.
template <class CodeFor>
void aim(Stage& stage, int count, int reach, CodeFor codeFor) {
    const auto bestWay = [&](Cell cell) {
        const auto worth = [&](Direction way) { return worthOfRay(stage, cell, way, reach); };
        // On a tie the first of kDirections wins, so a reach of 0 always gives Down.
        return std::ranges::max(kDirections, {}, worth);
    };
    const auto liking = [&](const Cells& cells) {
        const auto isCandy = [&](Direction way) { return stage.allows(stepFrom(cells[0], way), Use::Loose); };
        // Needs at least two neighbours that can hold falling candies, and a pair must not stand
        // side by side. Anything else gets -1, which rules it out.
        const bool isReachable = std::ranges::count_if(kDirections, isCandy) >= 2;
        const bool isPressed = cells.size() == 2 && game::areNeighbours(cells[0], cells[1]);
        return isReachable && !isPressed ? worthOfRay(stage, cells[0], bestWay(cells[0]), reach) : -1;
    };
    layPatches(stage, count, 1, 1, Use::Fixture, liking, [&](const Cells& cells) {
        const bool isLeft = cells[0] <= stage.mirror(cells[0]);
        // The right one copies its twin's way in reverse. Were it to choose for itself, a tie
        // between left and right would turn both to the left. A piece in the middle column counts
        // as left.
        const Direction way = isLeft ? bestWay(cells[0]) : mirrored(bestWay(stage.mirror(cells[0])));
        stage.put(cells[0], codeFor(stage.codeOf(way), isLeft), Use::Fixture);
    });
}

void lasers(Stage& stage) {
    aim(stage, stage.dice.between(2, 3), 8, [](int way, bool) { return format("d%d31", way); });
}

void vacuums(Stage& stage) {
    aim(stage, stage.dice.between(2, 3), 2, [](int way, bool) { return format("d%d22", way); });
}

void planes(Stage& stage) {
    const int charge = stage.dice.pick({10, 12, 15});
    aim(stage, 2, 8, [&](int way, bool isLeft) {
        // The two of a pair get different colours, both from beyond the two that orders take.
        return format("c00l%02dd%d%d19", charge, way, stage.color(kSpareColor + isLeft));
    });
}

void hats(Stage& stage) {
    aim(stage, 2, 8, [&](int way, bool isLeft) {
        // Here the pair takes the two colours of the orders. The first digit depends on how the
        // enumerators of Direction are ordered.
        return format("c%dh1%d14", way <= static_cast<int>(Direction::Down), stage.color(isLeft));
    });
}

void blastCandies(Stage& stage) {
    const int count = stage.dice.pick({8, 10, 12});
    aim(stage, 2, 1,
        [&](int, bool isLeft) { return format("n%02dt%02d25", count, collectorCode(stage, kSpareColor + isLeft)); });
}

void globes(Stage& stage) {
    const bool isBlank = stage.dice.chance(40);
    // A reach of 0 makes all reachable places equal, so chance alone picks among them.
    aim(stage, stage.dice.between(1, 2), 0,
        [&](int, bool isLeft) { return format("l1%d29", isBlank ? 0 : stage.color(!isLeft)); });
}

void dynamite(Stage& stage) {
    const std::string code = format("l%d37", stage.dice.between(1, 3));
    layPatches(stage, 1, 2, 2, Use::Rooted, nearGoal(stage),
               [&](const Cells& box) { stage.put(box, code, Use::Rooted); });
}

/// Specials to start with, free or to be freed.
void specials(Stage& stage) {
    // The depth, from 1 to 3, is the index, so spots of equal depth share an effect and the first
    // of the four goes unused.
    const std::vector effects = stage.dice.shuffled(std::vector{1, 2, 3, 4});
    const bool isLocked = stage.knows(Topic::Lock) && stage.dice.chance(35);
    const bool isInSyrup = !isLocked && stage.knows(Topic::Syrup) && stage.dice.chance(50);
    const Use use = isLocked || isInSyrup ? Use::Block : Use::Loose;
    for (const auto& [cell, depth] : findFigure(stage, dottedMotifs(), use, {2, use == Use::Block ? 6 : 4})) {
        // Only a cell in the middle column is its own mirror image, and it gets effect 5 if it has
        // to be freed first.
        const bool isPrize = use == Use::Block && cell == stage.mirror(cell);
        const std::string code = format("e%d16", isPrize ? 5 : effects[depth]);
        stage.put(cell, isLocked ? "l1" + code : isInSyrup ? code + "|00206" : code, use);
    }
}

void specialRefills(Stage& stage) {
    // ColumnStripe and Missile are listed twice and so hold two of the seven entries each.
    const Refilled kind =
        stage.dice.pick({Refilled::RowStripe, Refilled::ColumnStripe, Refilled::Bomb, Refilled::Missile,
                         Refilled::ColumnStripe, Refilled::Missile, Refilled::SameColor});
    const bool isRare = kind == Refilled::SameColor;
    dispense(stage, {.chances = {{kind, isRare ? 1 : 3, isRare ? 1 : 2}}});
}

// clang-format off
constexpr Twist kTwists[] = {
    {Topic::Chocolate, chocolate, 0, 2},
    {Topic::Syrup, syrup},
    {Topic::Nut, nuts, 0, 0.7f},
    {Topic::Lock, locks, 0, 1.6f},
    {Topic::Barrier, barriers},
    {Topic::Tie, ties},
    {Topic::Board, boards},
    {Topic::Louvers, louvers, kHides},
    {Topic::Picnic, picnic, kHides},
    {Topic::Cloud, clouds, kHides},
    {Topic::Stripes, specials, kHelps, 0.8f},
    {Topic::Dispenser, specialRefills, kHelps, 0.8f},
    {Topic::Dynamite, dynamite, kHelps},
    {Topic::Plane, planes, kHelps},
    {Topic::Hat, hats, kHelps | kStaysForGood},
    {Topic::Laser, lasers, kHelps | kStaysForGood},
    {Topic::Vacuum, vacuums, kHelps | kStaysForGood},
    {Topic::BlastCandy, blastCandies, kHelps | kStaysForGood},
    {Topic::Globe, globes, kHelps | kStaysForGood},
};
// clang-format on

/// Makes a belt of cells in their order. Where the last is not beside the first, it jumps back.
void layBelt(Stage& stage, const Cells& cells) {
    // A rim closes by itself. A row of five gets four steps to the right; the fifth cell copies
    // the fourth's way and is linked to the first. At least two cells are needed.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) stage[cells[i]].belt = directionBetween(cells[i], cells[i + 1]);
    if (game::areNeighbours(cells.back(), cells.front())) {
        stage[cells.back()].belt = directionBetween(cells.back(), cells.front());
        return;
    }
    stage[cells.back()].belt = stage[cells[cells.size() - 2]].belt;
    stage[cells.back()].beltTo = cells.front();
    stage[cells.front()].beltFrom = cells.back();
}

/// The rim of a patch, in the order of a walk round it.
Cells rimOf(const Cells& patch) {
    const Cell first = patch.front();
    const Cell last = patch.back();
    Cells rim{first};
    // Relies on the patch starting and ending in opposite corners. Each corner shares a row or
    // column with the one before, so the walk is straight; a patch of 3 by 3 gives 8 cells.
    for (const Cell corner : {Cell{first.row, last.col}, last, Cell{last.row, first.col}, first}) {
        while (rim.back() != corner) rim.push_back(stepFrom(rim.back(), directionBetween(rim.back(), corner)));
    }
    // The walk ends where it began, and the first cell must not be in the belt twice.
    rim.pop_back();
    return rim;
}

}  // namespace

std::span<const Twist> allTwists() { return kTwists; }

// Belongs before rooted pieces and covers: allows keeps those off belts, but does not keep a floor
// from lying under them.
void layBelts(Stage& stage) {
    const auto isPlain = [&](const Cells& cells) {
        const auto isSpecial = [&](Cell cell) {
            return stage[cell].portalFrom || stage[cell].portalTo || stage[cell].isEntry;
        };
        // Halved, so that places up to 2 apart in depth score are still left to chance.
        return std::ranges::any_of(cells, isSpecial) ? -1.0f : lowDown(stage)(cells) / 2;
    };
    // Taking off an even number keeps the stage's parity, so a row can lie exactly in the middle.
    const int width = stage.cols - 2 * stage.dice.below(2);
    bool isReversed = stage.dice.chance(50);
    const auto run = [&](Cells cells) {
        if (isReversed) std::ranges::reverse(cells);
        layBelt(stage, cells);
    };
    switch (stage.dice.below(4)) {
        case 0:
            layPatches(stage, stage.dice.between(1, 2), 1, width, Use::Floor, isPlain, [&](const Cells& row) {
                // Turned for each row, so two rows run in opposite ways.
                isReversed = !isReversed;
                run(row);
            });
            break;
        case 1: layPatches(stage, 2, stage.rows - 3, 1, Use::Floor, isPlain, run); break;
        case 2: layPatches(stage, 1, 3, 3, Use::Floor, isPlain, [&](const Cells& patch) { run(rimOf(patch)); }); break;
        default:
            layPatches(stage, 1, stage.dice.between(3, 5), width - 2, Use::Floor, isPlain,
                       [&](const Cells& patch) { run(rimOf(patch)); });
    }
}

}  // namespace gametool
