// How each order is laid out on a stage. Counts are those of a whole level of ordinary effort.

#include <algorithm>

#include "engine/core/Text.h"
#include "game/config/CellShapes.h"
#include "game/config/elements/SpanningCfgs.h"
#include "tools/gametool/generator/Mechanics.h"
#include "tools/gametool/generator/Placing.h"

namespace gametool {

using engine::format;
using game::stepFrom;
using Target = game::TargetCollectType;
using Refilled = game::SpecialRepairType;

namespace {

// What one bottle adds to the butter order, as an estimate made before play.
constexpr int kButterPerMatcha = 9;
constexpr int kGiftsPerBox = 4;

// A count of 20 asks for 13 to 27 before `sized` has its say, and one more at the top. The extra
// one keeps the range open when a small stage brings both ends to the same number.
Extent about(const Stage& stage, float count) { return {stage.sized(count * 0.65f), stage.sized(count * 1.35f) + 1}; }

/// Large counts are given in round numbers.
int rounded(int count) { return count < 20 ? count : (count + 2) / 5 * 5; }

/// Fills a figure with the pieces that `codeAt` gives for each depth, and returns how many there are.
template <class CodeAt>
int fill(Stage& stage, std::span<const Motif> motifs, Use use, float count, CodeAt codeAt) {
    // Throws Misfit when no figure fits, before anything is put down. The figure that comes back
    // has at least one cell, so an order made from its size is never zero.
    const Figure figure = findFigure(stage, motifs, use, about(stage, count));
    for (const auto& [cell, depth] : figure) stage.put(cell, codeAt(depth), use);
    stage.markGoal(cellsOf(figure));
    return static_cast<int>(figure.size());
}

/// For the kinds whose code is a number of layers and an ending.
auto layered(const Stage& stage, int most, const char* before, const char* after) {
    // The stage is held by reference and the two texts as bare pointers, so they must live as long
    // as the function that is returned.
    return [=, &stage](int depth) { return format("%s%d%s", before, stage.toughness(depth, most), after); };
}

// Keeps the pointer and not a copy of the text. A caller that passes `c_str()` must keep its
// string until the filling is done.
auto always(const char* code) {
    return [code](int) { return std::string(code); };
}

/// A few cells in the open upper part of the stage, for things that are thrown to land on.
Cells landingCells(const Stage& stage) {
    Cells cells;
    for (const auto& [cell, plot] : stage.plots) {
        // On nine columns this leaves columns 2 to 6, as twice the distance from the middle may be
        // 4 at most.
        const bool isCentral = std::abs(2 * cell.col - (stage.cols - 1)) <= 4;
        if (isCentral && (plot.fall == 2 || plot.fall == 3) && !plot.pieceUse) cells.push_back(cell);
    }
    return cells;
}

// Nothing is laid here, since the ordinary pieces of the first palette colour serve the order.
Order colors(Stage& stage) { return colorOrder(stage, 0, 65); }

Order jelly(Stage& stage) {
    // Two ways to the same order. With a full figure the count is exactly what lies on the stage.
    // Otherwise a smaller figure only starts things off, refills bring the rest, and the order is
    // marked endless because it asks for more than was laid.
    if (stage.dice.chance(35)) return {Target::Jelly, fill(stage, areaMotifs(), Use::Loose, 28, always("e1001"))};
    fill(stage, areaMotifs(), Use::Loose, 12, always("e1001"));
    dispense(stage, {.chances = {{Refilled::Jelly, 16, 14}}});
    // Were `scaled` to return 42, the guest would ask for 40: (42 + 2) / 5 is 8, times 5.
    return {Target::Jelly, rounded(stage.scaled(42)), true};
}

Order wrappedJelly(Stage& stage) {
    const auto wrapped = layered(stage, 2, "w", "e1001");
    if (stage.dice.chance(55)) return {Target::Jelly, fill(stage, areaMotifs(), Use::Loose, 15, wrapped)};
    fill(stage, dottedMotifs(), Use::Loose, 6, wrapped);
    // The dice settle on one of the two wrapped kinds for the whole stage, so refills do not mix
    // them.
    dispense(stage, {.chances = {{stage.dice.pick({Refilled::WrappedJelly, Refilled::DoubleWrappedJelly}), 9, 8}}});
    return {Target::Jelly, rounded(stage.scaled(18)), true};
}

Order giftBoxes(Stage& stage) {
    const int wrapper = stage.toughness(1, 2);
    std::string code;
    // The four entries are written for a wrapper of 1. At 2 the loop does not run and the code
    // starts with the landing cells.
    for (int gift = 0; gift < kGiftsPerBox && wrapper == 1; ++gift) code += "w1e1001|";
    code += stage.codeOf(landingCells(stage), "ta") + format("l%d09", stage.toughness(3, 5));
    const int boxes = layPatches(stage, stage.sized(3), 2, 2, Use::Rooted, standingApart(stage), [&](const Cells& box) {
        stage.put(box, code, Use::Rooted);
        stage.markGoal(box);
    });
    // The order counts what comes out of the boxes, so three boxes make twelve. Fewer boxes than
    // asked for may have found room, hence the returned number is used.
    return {Target::Jelly, kGiftsPerBox * boxes};
}

Order crystals(Stage& stage) {
    // Gathered once before the crystals are placed, so they share the same list of targets.
    const std::string targets = stage.codeOf(landingCells(stage), "ta");
    fill(stage, dottedMotifs(), Use::Fixture, 4,
         [&](int depth) { return targets + format("e1%d18", stage.color(depth)); });
    return {Target::Jelly, rounded(stage.scaled(26)), true};
}

Order jam(Stage& stage) {
    const auto isInTheOpen = [&](const Cells& cells) {
        const auto isTaken = [&](Cell cell) { return stage[cell].pieceUse || stage[cell].isCovered; };
        // A taken cell rules the figure out. `lowDown` is at most 1.2, so subtracting it from 2
        // prefers high places and still stays above zero, as `choose` drops negative likings.
        return std::ranges::any_of(cells, isTaken) ? -1 : 2 - lowDown(stage)(cells);
    };
    // More effort means fewer seeds and so more floor to cover. With 81 cells and a share of 1,
    // effort 1 gives 18 at most and 9 at least, and effort 1.5 gives 12 and 6. The upper end does
    // not sink below 10.
    const int most = static_cast<int>(stage.plots.size() / (4.5f * stage.effort * std::sqrt(stage.share)));
    const Figure seeds = findFigure(stage, areaMotifs(), Use::Floor, {most / 2, std::max(most, 10)}, isInTheOpen);
    for (const Cell cell : cellsOf(seeds)) {
        stage.putFloor(cell, "02");
        stage[cell].isKept = true;
    }
    // Every cell that does not start with jam has to get it, so the order is the stage less the
    // seeds.
    return {Target::Jam, static_cast<int>(stage.plots.size() - seeds.size())};
}

Order chocolate(Stage& stage) {
    return {Target::Chocolate, fill(stage, areaMotifs(), Use::Block, 24, layered(stage, 5, "", "03"))};
}

Order cherries(Stage& stage) {
    return {Target::Cherry, fill(stage, areaMotifs(), Use::Block, 19, layered(stage, 5, "01", "06"))};
}

// Lays the ice first and then hides sticks beneath it. `vacant` holds the iced cells that have no
// stick yet, and shrinks with each one hidden, which keeps sticks from overlapping.
Order iceSticks(Stage& stage) {
    const Figure ice = findFigure(stage, areaMotifs(), Use::Floor, about(stage, 27));
    for (const auto& [cell, depth] : ice) stage.putFloor(cell, format("%d05", stage.toughness(depth, 4)));

    Cells vacant = cellsOf(ice);
    const auto underIce = [&](const Cells& cells) {
        return std::ranges::all_of(cells, [&](Cell cell) { return game::containsCell(vacant, cell); }) ? 0.0f : -1.0f;
    };
    const auto hide = [&](const Cells& stick) {
        // The code describes the stick as seen on the page, so its ends are turned to page
        // positions before it is measured. On a sideways stage rows and columns would otherwise be
        // swapped.
        const Cell first = stage.frame.onPage(stick.front());
        const Cell last = stage.frame.onPage(stick.back());
        const int rows = std::abs(last.row - first.row) + 1;
        const int cols = std::abs(last.col - first.col) + 1;
        const int thickness = std::min(rows, cols);
        // A stick of 2 rows and 4 columns has thickness 2, lies flat and is 2 times as long as
        // thick, which gives 021204. One of 3 rows and 1 column gives 010304. It is added as a
        // further layer, since the cell has its ice already.
        stage[stage.anchorOf(stick)].layers.push_back(
            format("0%d%d%d04", thickness, cols > rows, std::max(rows, cols) / thickness));
        stage.markGoal(stick);
        for (const Cell cell : stick) std::erase(vacant, cell);
    };
    // Sticks lie where the ice is, so the floor that they ask for is taken already.
    for (const Cell cell : cellsOf(ice)) stage[cell].hasFloor = false;
    int sticks = 0;
    // The larger sizes come in random order. The two-cell ones are added after the shuffle, so
    // they are tried last and fill up what room is left.
    std::vector<Cell> sizes = stage.dice.shuffled(Cells{{4, 2}, {2, 4}, {2, 2}, {3, 1}, {1, 3}});
    sizes.insert(sizes.end(), {{2, 1}, {1, 2}});
    for (const auto [rows, cols] : sizes) {
        try {
            // Each size may add about two sticks, so a stage shows several sizes. Once the wanted
            // number is reached, the remaining sizes are passed over.
            if (sticks < stage.sized(6)) sticks += layPatches(stage, 2, rows, cols, Use::Floor, underIce, hide);
        } catch (const Misfit&) {
            // A size that fits nowhere is no reason to give up, as a smaller one may still fit.
            continue;
        }
    }
    // Has to follow the loop, or later mechanics would take the iced cells for bare floor.
    for (const Cell cell : cellsOf(ice)) stage[cell].hasFloor = true;
    if (sticks < 2) throw Misfit("no room for ice sticks");
    return {Target::IceStick, sticks};
}

Order nuts(Stage& stage) {
    const auto nut = layered(stage, 5, "", "07");
    if (stage.dice.chance(55)) return {Target::Nut, fill(stage, areaMotifs(), Use::Loose, 17, nut)};
    fill(stage, dottedMotifs(), Use::Loose, 7, nut);
    dispense(stage, {.chances = {{Refilled::Nut, 12, 9}}});
    return {Target::Nut, rounded(stage.scaled(30)), true};
}

// Finds a mirrored pair of paths, as long as the stage lets them be. The search begins at 5 to 14
// cells and drops one cell after each Misfit. At five cells the Misfit goes on to the caller,
// which also ends the loop.
Order wool(Stage& stage) {
    const auto fromAbove = [&](const Cells& cells) { return stage[cells.front()].fall <= 3 ? 1.0f : 0.0f; };
    const int length = std::clamp(stage.scaled(11), 5, 14);
    std::vector<Cells> lines;
    for (int shorter = 0; lines.empty(); ++shorter) {
        try {
            lines = findPaths(stage, length - shorter, Use::Floor, [&](const Cells& cells) {
                const auto isClear = [&](Cell cell) { return stage[cell].pieceUse != Use::Rooted; };
                // The liking is given the path and its mirror image as one list. So the front is
                // where the first line starts, and the back is where the second one ends.
                const bool hasEnds = stage.allows(cells.front(), Use::Loose) && stage.allows(cells.back(), Use::Rooted);
                return hasEnds && stage[cells.front()].fall > 0 && std::ranges::all_of(cells, isClear)
                           ? fromAbove(cells)
                           : -1;
            });
        } catch (const Misfit&) {
            if (length - shorter <= 5) throw;
        }
    }
    for (const Cells& line : lines) {
        // The first cell carries the list of the whole line, and the last cell is the other end.
        // Cells in between get no piece here.
        stage.put(line.front(), stage.codeOf(line, "|") + "e011", Use::Rooted);
        stage.put(line.back(), "e111", Use::Rooted);
        stage.markGoal(line);
        // Later searches for paths keep off cells that are marked as a route.
        for (const Cell cell : line) stage[cell].isOnRoute = true;
    }
    return {Target::Wool, static_cast<int>(lines.size())};
}

Order balloons(Stage& stage) {
    fill(stage, dottedMotifs(), Use::Loose, 8, always("12"));
    dispense(stage, {.chances = {{Refilled::Balloon, 14, 12}}});
    return {Target::Balloon, rounded(stage.scaled(34)), true};
}

// Returns the number of cells spread, so that `matcha` can add it to what its bottles are worth.
int spreadButter(Stage& stage, float count) {
    const Figure butter = findFigure(stage, areaMotifs(), Use::Floor, about(stage, count), lowDown(stage));
    for (const Cell cell : cellsOf(butter)) stage.putFloor(cell, "13");
    stage.markGoal(cellsOf(butter));
    return static_cast<int>(butter.size());
}

Order butter(Stage& stage) { return {Target::Butter, spreadButter(stage, 26)}; }

Order matcha(Stage& stage) {
    int bottles = fill(stage, dottedMotifs(), Use::Loose, 4, layered(stage, 3, "", "36"));
    // A dispenser counts like one more bottle, because `dispense` returns how many places it has
    // set up.
    if (stage.dice.chance(40)) bottles += dispense(stage, {.chances = {{Refilled::MatchaBottle, 8, 3}}});
    // Four bottles are worth 36. With ten cells of butter spread beside them the guest asks for
    // 46.
    return {Target::Butter, kButterPerMatcha * bottles + (stage.dice.chance(40) ? spreadButter(stage, 10) : 0)};
}

Order umbrellas(Stage& stage) {
    stage.needsFiveColors = true;
    return {Target::Umbrella, fill(stage, dottedMotifs(), Use::Loose, 4 * stage.effort, always("17"))};
}

Order lamps(Stage& stage) {
    // Harder stages get long strings more often: effort 1.2 makes it 54 in a hundred. Five bulbs
    // take three cells, and three bulbs take two.
    const int bulbs = stage.dice.chance(static_cast<int>(45 * stage.effort)) ? 5 : 3;
    const int length = bulbs == 5 ? 3 : 2;
    const bool isUpright = stage.dice.chance(50);
    std::string colors;
    for (const int index : stage.dice.shuffled(std::vector{0, 1, 2, 3})) colors += std::to_string(stage.color(index));
    // Four colours are too few for five bulbs, so the row is repeated and cut. With single digits,
    // 3142 becomes 31423 for five bulbs and 314 for three.
    colors = (colors + colors).substr(0, bulbs);

    const auto hang = [&](const Cells& cells) {
        // A sideways stage turns an upright string into a flat one on the page. The string is
        // reversed when its anchor is not the first cell of the patch.
        const bool isVertical = isUpright != stage.frame.isSideways();
        const bool isReversed = stage.anchorOf(cells) != cells.front();
        stage.put(cells, format("c%sr%dv%db%d21", colors.c_str(), isReversed, isVertical, bulbs), Use::Rooted);
        stage.markGoal(cells);
    };
    // Strings get fewer as they get longer, so the bulbs stay at about 15 before scaling: five
    // strings of three, or three of five.
    const int strings = layPatches(stage, stage.scaled(15.0f / bulbs), isUpright ? length : 1, isUpright ? 1 : length,
                                   Use::Rooted, standingApart(stage), hang);
    return {Target::Lamps, bulbs * strings};
}

Order toyBoxes(Stage& stage) {
    const bool isDotted = stage.dice.chance(40);
    const auto motifs = isDotted ? dottedMotifs() : areaMotifs();
    // Dotted figures are given fewer boxes than areas. Both counts grow with the effort on top of
    // the usual sizing.
    return {Target::ToyBox, fill(stage, motifs, Use::Block, (isDotted ? 9 : 15) * stage.effort, always("o024"))};
}

Order shrubs(Stage& stage) {
    const Figure bed = findFigure(stage, areaMotifs(), Use::Cover, about(stage, 15));
    const int turn = stage.dice.below(3);
    for (const auto& [cell, depth] : bed) {
        // The first digit runs through 1 to 3 with the depth, and `turn` decides where it starts:
        // turn 2 gives depth 1 a 1 and depth 2 a 2. The second digit runs against toughness, so
        // toughness 1 gives 2 and toughness 2 gives 1.
        stage.putCover({cell}, format("%d%d26", 1 + (depth + turn) % 3, 3 - stage.toughness(depth, 2)));
    }
    stage.markGoal(cellsOf(bed));
    return {Target::Shrub, static_cast<int>(bed.size())};
}

Order bottles(Stage& stage) {
    if (stage.dice.chance(50)) {
        // The outermost depth always gets 0 in place of a colour, and deeper cells take one from
        // the palette.
        const auto bottle = [&](int depth) { return format("l1%d27", depth == 1 ? 0 : stage.color(depth)); };
        return {Target::Bottle, fill(stage, dottedMotifs(), Use::Loose, 7 * stage.effort, bottle)};
    }
    fill(stage, dottedMotifs(), Use::Loose, 4, always("l1027"));
    dispense(stage, {.chances = {{Refilled::Bottle, 8, 6}}});
    return {Target::Bottle, stage.scaled(10), true};
}

Order compasses(Stage& stage) {
    const auto compass = [&](int depth) { return format("d%dl%d28", depth, stage.toughness(depth, 2)); };
    if (stage.dice.chance(50))
        return {Target::Compass, fill(stage, dottedMotifs(), Use::Loose, 9 * stage.effort, compass)};
    fill(stage, dottedMotifs(), Use::Loose, 5, compass);
    // Refilled compasses share one level drawn here, while those laid by the figure get theirs
    // from their depth.
    dispense(stage, {.chances = {{Refilled::Compass, 9, 7}}, .compassLevel = stage.toughness(1, 2)});
    return {Target::Compass, rounded(stage.scaled(16)), true};
}

Order statues(Stage& stage) {
    return {Target::Statue, fill(stage, dottedMotifs(), Use::Block, 6, layered(stage, 5, "", "30"))};
}

Order maltose(Stage& stage) {
    const std::string code = format("l%d32", stage.toughness(3, 5));
    const int boxes =
        layPatches(stage, stage.sized(2.2f), 2, 2, Use::Rooted, standingApart(stage), [&](const Cells& box) {
            stage.put(box, code, Use::Rooted);
            stage.markGoal(box);
            // Some has leaked out already, beyond the reach of the spray.
            const auto hasRoomBelow = [&](Cell cell) {
                return stage.allows(stepFrom(cell, Direction::Down, 3), Use::Floor);
            };
            // Down is taken only when each of the four cells has floor three steps below.
            // Otherwise the leak goes up, and there a cell that cannot take it is simply left out.
            const Direction way = std::ranges::all_of(box, hasRoomBelow) ? Direction::Down : Direction::Up;
            for (const Cell cell : box) {
                // Three steps leave one row between box and leak. A box in rows 3 and 4 leaks into
                // rows 6 and 7.
                const Cell leak = stepFrom(cell, way, 3);
                if (stage.allows(leak, Use::Floor)) stage.putFloor(leak, "133");
            }
        });
    // The leaked cells are not part of the order, which counts just what the boxes will spray.
    return {Target::Maltose, game::MaltoseBoxCfg::kSprayedCells * boxes};
}

Order hotAirBalloons(Stage& stage) {
    // Among the nine cells of a patch, row by row.
    const std::vector<int> laced =
        stage.dice.pick<std::vector<int>>({{6, 7, 8}, {0, 2, 6, 8}, {1, 3, 5, 7}, {3, 5, 6, 8}, {6, 8}});
    // Index 4 is the middle of the patch and is in none of the lists of laces, so the balloon
    // never lands on its own lace. The laces are what counts as the goal, and the whole patch is
    // marked as kept.
    const auto moor = [&](const Cells& patch) {
        Cells laces;
        for (const int index : laced) laces.push_back(patch[index]);
        for (const Cell cell : patch) stage[cell].isKept = true;
        for (const Cell cell : laces) stage.put(cell, "?", Use::Rooted);
        stage.put(patch[4], stage.codeOf(laces, "|") + "34", Use::Rooted);
        stage.markGoal(laces);
    };
    return {Target::HABalloon, layPatches(stage, stage.scaled(2.4f), 3, 3, Use::Rooted, lowDown(stage), moor)};
}

Order cotton(Stage& stage) {
    int links = 0;
    const int length = stage.dice.between(5, 9);
    // The first pair uses the drawn length and a second one, of four cells each, follows if that
    // is too little. A length of 7 gives 14 links, which is below 15, so another 8 would make it
    // 22.
    for (int pairs = 0; pairs < 2 && links < stage.scaled(15); ++pairs) {
        for (const Cells& chain : findPaths(stage, pairs == 0 ? length : 4, Use::Cover, lowDown(stage))) {
            // One cover spans the whole chain. Its code lists the cells, and the chain's first
            // cell is named with it.
            stage.putCover(chain, stage.codeOf(chain, "|") + "35", chain.front());
            stage.markGoal(chain);
            links += static_cast<int>(chain.size());
        }
    }
    return {Target::Cotton, links};
}

Order puzzles(Stage& stage) {
    // Named and kept here because `always` stores only the pointer.
    const std::string code = stage.codeOf(landingCells(stage), "|") + "38";
    return {Target::Puzzle, fill(stage, dottedMotifs(), Use::Rooted, 3.5f * stage.effort, always(code.c_str()))};
}

Order toasters(Stage& stage) {
    // More effort means fewer toasters: about 4.5 at effort 1 and 3 at effort 2.25. The order
    // grows with the number that was placed, so four of them ask for 16 + 24 = 40 before scaling.
    const int count = fill(stage, dottedMotifs(), Use::Fixture, 4.5f / std::sqrt(stage.effort), always("40"));
    return {Target::Toaster, rounded(stage.scaled(16 + 6.0f * count))};
}

/// Makes an exit of each tile at which pieces come to rest for good.
void openExits(Stage& stage) {
    // The second step looks past a gap of one cell, so a tile above such a gap is no exit. Every
    // tile is set anew, which makes it harmless to call this twice on the same stage.
    for (auto& [cell, plot] : stage.plots) {
        const bool isLast =
            !plot.portalTo && !stage.has(stepFrom(cell, plot.out)) && !stage.has(stepFrom(cell, plot.out, 2));
        plot.isExit = isLast && !plot.isEntry;
    }
}

void markRoute(Stage& stage, Cell from) {
    // Stops at the edge of the stage or where another route has been joined, as the cells from
    // there on are marked already. The top cells, with a fall of 2 or less, belong to the route
    // but not to the goal.
    for (Cell cell = from; stage.has(cell) && !stage[cell].isOnRoute; cell = stage.downstreamOf(cell)) {
        stage[cell].isOnRoute = true;
        stage[cell].isGoal = stage[cell].fall > 2;
    }
}

// Puts drinks on top cells with a way of at least four cells below them. A place off the middle
// comes with its mirror image, so the result can be one more than asked for: three may become
// four.
int serveDrinks(Stage& stage, int count) {
    const auto isLong = [&](Cell cell) {
        int steps = 0;
        for (; stage.has(cell); cell = stage.downstreamOf(cell)) ++steps;
        return steps >= 4;
    };
    const auto isHighUp = [&](const Cells& cells) {
        const bool isOnTop = std::ranges::any_of(cells, [&](Cell cell) { return stage[cell].fall <= 1; });
        // A column that already carries a drink is refused, because its cells are on a route by
        // then.
        return isOnTop && std::ranges::all_of(cells, isLong) && !stage[cells[0]].isOnRoute ? 0.0f : -1.0f;
    };
    return layPatches(stage, count, 1, 1, Use::Loose, isHighUp, [&](const Cells& cells) {
        stage.put(cells[0], "41", Use::Loose);
        // Marked at once, so that the next drink is looked for with this route in mind.
        markRoute(stage, cells[0]);
    });
}

Order drinks(Stage& stage) {
    openExits(stage);
    int count = serveDrinks(stage, std::min(stage.scaled(3), 4));
    // Extra drinks come only to a stage that has the whole share. Each place that `dispense` sets
    // up is counted with `more` drinks.
    if (const int more = stage.scaled(1) - (stage.dice.chance(50) ? 1 : 0); more > 0 && stage.share == 1) {
        count += more * dispense(stage, {.chances = {{Refilled::Drink, 10, 3}}, .drinks = more});
    }
    return {Target::Drink, count};
}

// clang-format off
constexpr Goal kGoals[] = {
    {Topic::Candies, colors, 0, 0.6f},
    {Topic::Jelly, jelly, kMakesJelly},
    {Topic::Wrapper, wrappedJelly, kMakesJelly, 0.7f},
    {Topic::GiftBox, giftBoxes, kMakesJelly},
    {Topic::Crystal, crystals, kMakesJelly | kStaysForGood},
    {Topic::Jam, jam, kOnTheFloor | kEverywhere, 1.5f},
    {Topic::Ice, iceSticks, kOnTheFloor, 1.5f},
    {Topic::Butter, butter, kOnTheFloor},
    {Topic::Matcha, matcha, kOnTheFloor},
    {Topic::Maltose, maltose, kOnTheFloor},
    {Topic::Chocolate, chocolate},
    {Topic::Syrup, cherries, 0, 1.3f},
    {Topic::Nut, nuts},
    {Topic::Wool, wool, 0, 1.3f},
    {Topic::Balloon, balloons},
    {Topic::Toaster, toasters, kStaysForGood},
    {Topic::Drink, drinks, 0, 1.3f},
    {Topic::Umbrella, umbrellas},
    {Topic::ToyBox, toyBoxes},
    {Topic::Lamps, lamps},
    {Topic::Bottle, bottles},
    {Topic::Shrub, shrubs, kHides},
    {Topic::Statue, statues},
    {Topic::Compass, compasses},
    {Topic::Cotton, cotton, kHides},
    {Topic::HotAirBalloon, hotAirBalloons},
    {Topic::Puzzle, puzzles},
};
// clang-format on

}  // namespace

std::span<const Goal> allGoals() { return kGoals; }

Order colorOrder(const Stage& stage, int index, float count) {
    // The place of the letter is the distance from the red candy, so B gives 2. This holds as long
    // as the letters stand in the same order as the candies in the enum.
    const auto place = static_cast<int>(std::string_view("RYBGP").find(stage.palette[index]));
    return {Target{static_cast<int>(Target::RedCandy) + place}, rounded(stage.scaled(count)), true};
}

// Draws one line through all the windows and its mirror image beside it. The cell is carried from
// window to window, and both codes are gathered on the way, since the start has to name every cell
// down to the cup.
Order layWoolDescent(std::span<Stage> stages) {
    Stage& top = stages.front();
    Stage& bottom = stages.back();
    // On nine columns this is 3, so the line keeps to columns 1 to 3 and its image to 5 to 7. They
    // cannot meet in the middle.
    const int inner = top.cols / 2 - 1;
    const Cell start{1, top.dice.between(1, inner)};
    std::array<std::string, 2> lines;
    Cell cell = start;
    for (Stage& stage : stages) {
        const auto pass = [&] {
            for (const int side : {0, 1}) {
                const Cell there = side == 0 ? cell : stage.mirror(cell);
                if (!stage.allows(there, Use::Floor)) throw Misfit("the wool has no way down");
                stage[there].isOnRoute = stage[there].isGoal = true;
                // Row 0 of a lower window is the last row of the one above, and has been listed
                // there. The line starts in row 1, so nothing of the first window is lost.
                if (there.row > 0) lines[side] += stage.codeOf({there}, "|");
            }
        };
        // The line falls to this row, runs sideways to the drawn column and falls on. With nine
        // rows the bend lies between rows 3 and 6, clear of both ends.
        const int bend = stage.dice.between(3, stage.rows - 3);
        const int col = stage.dice.between(1, inner);
        for (pass(); cell.row < stage.rows - 1; pass()) {
            cell = stepFrom(
                cell, cell.row == bend && cell.col != col ? directionBetween(cell, {bend, col}) : Direction::Down);
        }
        // The next window goes on in the same column from its top row. In the last one the cell
        // stays where it is, as the cups are put there.
        if (&stage != &bottom) cell.row = 0;
    }
    top.put(start, lines[0] + "e011", Use::Rooted);
    top.put(top.mirror(start), lines[1] + "e011", Use::Rooted);
    for (const Cell cup : {cell, bottom.mirror(cell)}) bottom.put(cup, "e111", Use::Rooted);
    return {Target::Wool, 2};
}

Order layDrinkDescent(std::span<Stage> stages) {
    const int count = serveDrinks(stages.front(), stages.front().effort > 1.2f ? 2 : 1);
    for (std::size_t i = 1; i < stages.size(); ++i) {
        // A route enters the next window at the top, in every column that it touched in the window
        // above. Columns without a tile there, or marked already, add nothing.
        for (const Cell cell : stages[i - 1].cellsWhere(&Plot::isOnRoute)) markRoute(stages[i], {0, cell.col});
    }
    // Exits belong to the last window, since pieces leave the others through the shared row.
    openExits(stages.back());
    return {Target::Drink, count};
}

}  // namespace gametool
