/*
 * Finds places for pieces on a stage and keeps them symmetrical where the shape allows it. The
 * `find` functions gather candidates as figures, patches or paths, and `choose` ranks them by a
 * liking plus some chance and takes the first that leaves room to play. A liking below zero rules
 * a candidate out, and Misfit is thrown when none is left. Finding does not mark the stage, so a
 * caller must put its pieces down before it searches again. The ready-made likings that hold the
 * stage by reference must not outlive it.
 */
#include "tools/gametool/generator/Placing.h"

#include <algorithm>
#include <set>

#include "game/config/CellShapes.h"

namespace gametool {

using game::containsCell;
using game::stepFrom;

namespace {

/// A motif is still itself with this share of its cells.
constexpr float kRecognisable = 0.75f;
// Most wanderings may run into something, so many are tried and the failed ones are dropped.
constexpr int kPathTries = 300;
constexpr int kMostDispenserChance = 60;

int distance(Cell one, Cell other) { return std::abs(one.row - other.row) + std::abs(one.col - other.col); }

template <class Measure>
float mean(const Cells& cells, Measure measure) {
    // Needs at least one cell, as the sum is divided by their number.
    float sum = 0;
    for (const Cell cell : cells) sum += measure(cell);
    return sum / cells.size();
}

Cells mirrorImage(const Stage& stage, Cells cells) {
    // The order of the cells is kept, so the first cell of the image mirrors the first cell given.
    for (Cell& cell : cells) cell = stage.mirror(cell);
    return cells;
}

bool allowsBothSides(const Stage& stage, Cell cell, Use use) {
    // On a lopsided shape a cell may have no mirror image at all.
    return stage.allows(cell, use) && (!stage.has(stage.mirror(cell)) || stage.allows(stage.mirror(cell), use));
}

/// The best liked of some choices that leaves room to play.
template <class Choice, class CellsOf>
Choice choose(Stage& stage, const std::vector<Choice>& choices, Use use, const Liking& liking, CellsOf cellsOfChoice) {
    // Best first. The share of chance puts equally liked choices in random order and lets close
    // ones change places. The entries point into `choices`, which must not change meanwhile.
    std::multimap<float, const Choice*, std::greater<>> ranking;
    for (const Choice& choice : choices) {
        const float liked = liking(cellsOfChoice(choice));
        if (liked >= 0) ranking.emplace(liked + stage.dice.share(), &choice);
    }
    for (const auto& [liked, choice] : ranking) {
        // Room is tested here and not while ranking, so it is worked out just until one choice
        // passes.
        if (stage.leavesRoom(cellsOfChoice(*choice), use)) return *choice;
    }
    throw Misfit("no room");
}

std::vector<Cells> chooseGroup(Stage& stage, const std::vector<std::vector<Cells>>& groups, Use use,
                               const Liking& liking) {
    // The parts are judged together, because two halves that each leave room may not do so as a
    // pair.
    return choose(stage, groups, use, liking, [](const std::vector<Cells>& group) {
        Cells all;
        for (const Cells& part : group) all.insert(all.end(), part.begin(), part.end());
        return all;
    });
}

/// Each motif at each of its heights, less the cells that cannot be used.
std::vector<Figure> figuresFrom(const Stage& stage, std::span<const Motif> motifs, Use use) {
    std::vector<Figure> figures;
    for (const Motif& motif : motifs) {
        const std::vector<std::string> rows = unfold(motif, stage.cols);
        const int spare = stage.rows - static_cast<int>(rows.size());
        const bool isLow = motif.rests == Motif::Rests::OnTheFloor;
        // With nine rows and a motif of five, a low motif is tried at row 4, and at row 3 if too
        // little of it fits there. One for the middle is offered at both row 2 and row 3.
        for (const int top : {isLow ? spare : (spare + 1) / 2, isLow ? spare - 1 : (spare + 1) / 2 + 1}) {
            Figure figure;
            int drawn = 0;
            for (const Cell cell : game::rectangleCells({}, std::ssize(rows), stage.cols)) {
                const char mark = rows[cell.row][cell.col];
                if (mark == '.') continue;
                ++drawn;
                const Cell there{top + cell.row, cell.col};
                if (allowsBothSides(stage, there, use)) figure.push_back({there, mark - '0'});
            }
            // Of twelve drawn cells at least nine must be usable, or the figure is dropped at this
            // height.
            if (std::ssize(figure) < kRecognisable * drawn) continue;
            figures.push_back(figure);
            if (isLow) break;
        }
    }
    return figures;
}

Figure chooseFigure(Stage& stage, std::vector<Figure> figures, Use use, Extent extent, const Liking& liking) {
    std::erase_if(figures, [extent](const Figure& figure) {
        // A least of zero counts as one, which keeps empty figures from reaching the likings and
        // their mean.
        return std::ssize(figure) < std::max(extent.least, 1) || std::ssize(figure) > extent.most;
    });
    return choose(stage, figures, use, liking, cellsOf);
}

/// The usable cells outside the goal that pass a test.
template <class Test>
Figure fringe(const Stage& stage, Use use, Test touches) {
    Figure figure;
    for (const auto& [cell, plot] : stage.plots) {
        // Fringe cells have no drawn depth, so they all get 2.
        if (!plot.isGoal && allowsBothSides(stage, cell, use) && touches(cell)) figure.push_back({cell, 2});
    }
    return figure;
}

// Draws a winding path in the left half, or returns nothing as soon as it is blocked. A path that
// comes back always has the full length. On nine columns it keeps to columns 0 to 3, so its mirror
// image cannot cross it.
Cells wander(Stage& stage, int length, Use use) {
    const int half = stage.cols / 2;
    Cells path{{stage.dice.below(stage.rows), stage.dice.below(half)}};
    Direction way = stage.dice.pick(kDirections);
    const auto canGoOn = [&](Cell cell) {
        const auto touches = [cell](Cell earlier) { return distance(cell, earlier) <= 1; };
        // The last cell is left out of the test, since the new one must touch it. Touching an
        // earlier one would close a loop or lay two stretches side by side.
        return cell.col < half && stage.allows(cell, use) && stage.allows(stage.mirror(cell), use) &&
               !stage[cell].isOnRoute && (path.size() < 2 || std::none_of(path.begin(), path.end() - 1, touches));
    };
    if (!canGoOn(path.front())) return {};
    while (std::ssize(path) < length) {
        for (int steps = stage.dice.between(2, 4); steps > 0 && std::ssize(path) < length; --steps) {
            if (!canGoOn(stepFrom(path.back(), way))) return {};
            path.push_back(stepFrom(path.back(), way));
        }
        const bool wasUpright = way == Direction::Up || way == Direction::Down;
        // Upright and sideways runs take turns. A sideways run heads for the farther side of the
        // half, and an upright one goes down twice as often as up.
        way = wasUpright ? (path.back().col < half / 2 ? Direction::Right : Direction::Left)
                         : stage.dice.pick({Direction::Down, Direction::Down, Direction::Up});
    }
    return path;
}

}  // namespace

Cells cellsOf(const Figure& figure) {
    Cells cells;
    for (const Spot& spot : figure) cells.push_back(spot.cell);
    return cells;
}

Liking anywhere() {
    return [](const Cells&) { return 0.0f; };
}

Liking lowDown(const Stage& stage) {
    return [&stage](const Cells& cells) {
        // Runs up to 1.2, since a fall beyond 6 counts as 6.
        return 0.2f * mean(cells, [&](Cell cell) { return std::min(stage[cell].fall, 6); });
    };
}

Liking nearGoal(const Stage& stage) {
    // The goal is copied now, so cells marked later do not count. Call this after the goals have
    // been laid.
    const Cells goal = stage.cellsWhere(&Plot::isGoal);
    if (goal.empty()) return lowDown(stage);
    return [goal](const Cells& cells) {
        return mean(cells, [&](Cell cell) {
            const auto away = [cell](Cell other) { return distance(cell, other); };
            // A cell on the goal scores 4, one beside it 2 and one three steps away 1.
            return 4.0f / (1 + away(std::ranges::min(goal, {}, away)));
        });
    };
}

Liking standingApart(const Stage& stage) {
    return [&stage](const Cells& cells) {
        const auto isCrowded = [&](Cell cell) {
            return std::ranges::any_of(kDirections, [&](Direction way) {
                const Cell beside = stepFrom(cell, way);
                return stage.has(beside) && stage[beside].pieceUse == Use::Rooted;
            });
        };
        // The 2 outweighs the 1.2 that depth can bring, so a place with no rooted neighbour is
        // liked better than a crowded one, however low that lies.
        return lowDown(stage)(cells) + (std::ranges::any_of(cells, isCrowded) ? 0 : 2);
    };
}

Figure findFigure(Stage& stage, std::span<const Motif> motifs, Use use, Extent extent, const Liking& liking) {
    return chooseFigure(stage, figuresFrom(stage, motifs, use), use, extent, liking);
}

// Besides the areas of the pattern book it offers two figures drawn from the goal itself: cells
// whose pieces flow straight into it, and cells that touch it.
Figure findGuard(Stage& stage, Use use, Extent extent) {
    const auto isGoal = [&](Cell cell) { return stage.has(cell) && stage[cell].isGoal; };
    const auto isAbove = [&](Cell cell) { return isGoal(stage.downstreamOf(cell)); };
    const auto isBeside = [&](Cell cell) {
        return std::ranges::any_of(kDirections, [&](Direction way) { return isGoal(stepFrom(cell, way)); });
    };
    std::vector<Figure> figures = figuresFrom(stage, areaMotifs(), use);
    figures.push_back(fringe(stage, use, isAbove));
    figures.push_back(fringe(stage, use, isBeside));
    return chooseFigure(stage, figures, use, extent, nearGoal(stage));
}

std::vector<Cells> findPatches(Stage& stage, int rows, int cols, Use use, const Liking& liking) {
    std::vector<std::vector<Cells>> groups;
    for (const auto& [corner, plot] : stage.plots) {
        // For a patch of 3 on nine columns, column 3 leaves a margin of 3 and stands alone in the
        // middle. Column 1 leaves 7 and gets a mirror image. Column 2 leaves 5, where the two
        // would overlap, so it is skipped.
        const int margin = stage.cols - 2 * corner.col;
        const bool isCentred = margin == cols;
        if (!isCentred && margin < 2 * cols) continue;
        const Cells patch = game::rectangleCells(corner, rows, cols);
        const auto fits = [&](Cell cell) { return stage.allows(cell, use) && stage.allows(stage.mirror(cell), use); };
        if (!std::ranges::all_of(patch, fits)) continue;
        groups.push_back(isCentred ? std::vector<Cells>{patch} : std::vector{patch, mirrorImage(stage, patch)});
    }
    return chooseGroup(stage, groups, use, liking);
}

int layPatches(Stage& stage, int count, int rows, int cols, Use use, const Liking& liking,
               const std::function<void(const Cells&)>& lay) {
    Cells corners;
    // Patches that line up with earlier ones look meant.
    const auto tidily = [&](const Cells& cells) {
        const auto linesUp = [&](Cell corner) { return corner.row == cells[0].row || corner.col == cells[0].col; };
        const float liked = liking(cells);
        // The bonus goes only to places that are liked already, so that lining up cannot rescue a
        // refused one.
        return liked >= 0 && std::ranges::any_of(corners, linesUp) ? liked + 1 : liked;
    };
    try {
        // The stage is searched afresh each time, because `lay` has changed it. Mirrored pairs are
        // laid whole, so the count may be passed by one.
        while (std::ssize(corners) < count) {
            for (const Cells& patch : findPatches(stage, rows, cols, use, tidily)) {
                lay(patch);
                corners.push_back(patch.front());
            }
        }
    } catch (const Misfit&) {
        // Running out of room is fine once something has been laid, and the caller learns the real
        // number. With nothing laid the Misfit goes on.
        if (corners.empty()) throw;
    }
    return static_cast<int>(corners.size());
}

std::vector<Cells> findPaths(Stage& stage, int length, Use use, const Liking& liking) {
    std::vector<std::vector<Cells>> groups;
    for (int tries = 0; tries < kPathTries; ++tries) {
        const Cells path = wander(stage, length, use);
        if (!path.empty()) groups.push_back({path, mirrorImage(stage, path)});
    }
    return chooseGroup(stage, groups, use, liking);
}

int dispense(Stage& stage, const Refill& rule) {
    const bool isForPage = stage.ownsPage && !stage.refill && stage.dice.chance(30);
    // A level that does not know dispensers yet gets the rule for its whole stage. This counts as
    // one place, like a single dispenser.
    if (isForPage || !stage.knows(Topic::Dispenser)) {
        stage.refill = rule;
        return 1;
    }
    const Cells entries = stage.cellsWhere(&Plot::isEntry);
    Cells free = entries;
    std::erase_if(free, [&](Cell cell) { return stage[cell].refill || !stage.has(stage.downstreamOf(cell)); });
    if (free.empty()) throw Misfit("no entry for a dispenser");

    std::set<Cell> chosen;
    for (const Cell cell : stage.dice.shuffled(free)) {
        chosen.insert(cell);
        // Dispensers come in mirrored pairs where both entries are free. If the first one drawn is
        // its own mirror image, the next draw can bring the number to three.
        if (containsCell(free, stage.mirror(cell))) chosen.insert(stage.mirror(cell));
        if (chosen.size() >= 2) break;
    }
    Refill concentrated = rule;
    for (RefillChance& chance : concentrated.chances) {
        // Fewer entries have to bring as much as all of them would. A rate of 8 with nine entries
        // and two dispensers becomes 36, while 16 would become 72 and is held at 60.
        chance.rate = std::min<int>(chance.rate * entries.size() / chosen.size(), kMostDispenserChance);
    }
    for (const Cell cell : chosen) stage[cell].refill = concentrated;
    return static_cast<int>(chosen.size());
}

}  // namespace gametool
