/*
 * Keeps the state of one window of a level while it is designed, and turns it into drawing tokens.
 * The constructor reads the outline, links the portals and then derives entries, flows and falls,
 * on which the later questions rest. Whether a use suits a cell is judged beforehand by allows and
 * leavesRoom; the put methods record codes and set the flags that those two read next time. Cells
 * stay in stage coordinates, where pieces fall down, and pass through the frame only for anchors
 * and codes, so the frame has to be set before anything is put.
 */
#include "tools/gametool/generator/Stage.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Text.h"
#include "game/config/CellShapes.h"

namespace gametool {

using engine::format;
using game::stepFrom;
using enum game::Direction;

namespace {

/// About what four rows of six candies offer.
constexpr int kLeastPlayroom = 28;
/// Nothing blocks a cell that is closer than this to its entry.
constexpr int kOpenFall = 2;
/// Pieces gain their further layers one by one, every so many levels.
constexpr int kLevelsPerLayer = 30;

// Any mark but the three arrows means down, portal letters included.
Direction flowOf(char mark) { return mark == '^' ? Up : mark == '<' ? Left : mark == '>' ? Right : Down; }

std::array<Direction, 2> sidesOf(Direction direction) {
    return direction == Up || direction == Down ? std::array{Left, Right} : std::array{Up, Down};
}

// Clockwise from up, a numbering apart from that of Stage::codeOf. None would come out as 3, so
// the caller has to sort it out first.
int beltCodeOf(Direction direction) { return direction == Up ? 0 : direction == Right ? 1 : direction == Down ? 2 : 3; }

}  // namespace

Direction opposite(Direction direction) {
    return direction == Up ? Down : direction == Down ? Up : mirrored(direction);
}

Direction mirrored(Direction direction) { return direction == Left ? Right : direction == Right ? Left : direction; }

// The row decides first. The cells need not touch: from column 5 to column 1 of a row is Left.
// Equal cells give Right.
Direction directionBetween(Cell from, Cell to) {
    return to.row < from.row ? Up : to.row > from.row ? Down : to.col < from.col ? Left : Right;
}

Cell Frame::onPage(Cell cell) const {
    const Cell unturned{cell.row + offset.row, cell.col + offset.col};
    // Measured along the fall. With down to the left and 9 page rows, row 0 and column 2 without
    // an offset become row 2 and column 8: the stage's top lies at the right edge.
    const int along = down == Up || down == Left ? pageRows - 1 - unturned.row : unturned.row;
    return isSideways() ? Cell{unturned.col, along} : Cell{along, unturned.col};
}

Direction Frame::onPage(Direction direction) const {
    return directionBetween(onPage(Cell{}), onPage(stepFrom({}, direction)));
}

Stage::Stage(const std::vector<std::string>& outline, Dice& dice)
    : dice(dice), rows(static_cast<int>(outline.size())), cols(static_cast<int>(outline.front().size())) {
    for (const Cell cell : game::rectangleCells({}, rows, cols)) {
        if (const char mark = outline[cell.row][cell.col]; mark != '#') plots[cell].out = flowOf(mark);
    }
    // Portals come first, because deriveFlows follows them when it looks for what feeds a cell.
    linkPortals(outline);
    deriveFlows();
}

/// A mirrored shape has each letter twice; the first goes with the first.
void Stage::linkPortals(const std::vector<std::string>& outline) {
    std::map<char, Cells> marked;
    for (const auto& [cell, plot] : plots) marked[outline[cell.row][cell.col]].push_back(cell);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const Cells& sources = marked[letter];
        const Cells& ends = marked[static_cast<char>(std::toupper(letter))];
        // A letter without a partner stays unlinked.
        for (std::size_t i = 0; i < std::min(sources.size(), ends.size()); ++i) {
            plots[sources[i]].portalTo = ends[i];
            plots[ends[i]].portalFrom = sources[i];
        }
    }
}

void Stage::deriveFlows() {
    for (auto& [cell, plot] : plots) {
        const auto feeds = [this, cell](Direction way) {
            const Cell source = stepFrom(cell, way, -1);
            return has(source) && downstreamOf(source) == cell;
        };
        const auto* way = std::ranges::find_if(kDirections, feeds);
        const bool isFed = plot.portalFrom || way != std::end(kDirections);
        // The incoming way is the outgoing one wherever that is possible; only a cell fed from
        // elsewhere gets a bend, from the first feeding way in kDirections.
        plot.in = !isFed || plot.portalFrom || feeds(plot.out) ? plot.out : *way;
        plot.isEntry = !isFed && !isFedFromTheSide(cell);
    }
    for (auto& [cell, plot] : plots) {
        // Needs the incoming ways of all cells, hence the second loop. An entry gets 0 and the
        // cell after it 1. The walk ends at an entry or a gap, so flows must not run in a circle.
        for (Cell above = cell; has(above) && !plots[above].isEntry; above = upstreamOf(above)) ++plot.fall;
        // A cell below a hole has no tile upstream, so its walk stops at 1. It is raised to 2, as
        // nothing drops straight into it.
        if (!plot.isEntry && plot.fall < kOpenFall)
            plot.fall = std::max(plot.fall, has(upstreamOf(cell)) ? 1 : kOpenFall);
    }
}

/// Pieces slide round a small hole within the board; a tile below anything larger gets its own.
bool Stage::isFedFromTheSide(Cell cell) const {
    const Direction way = (*this)[cell].out;
    const Cell hole = stepFrom(cell, way, -1);
    const auto slidesIn = [&](Direction side) {
        return has(stepFrom(hole, side)) && (*this)[stepFrom(hole, side)].out == way;
    };
    // Counts as a small hole only if there is a tile beyond it and one on either side flowing the
    // same way.
    return has(stepFrom(hole, way, -1)) && std::ranges::all_of(sidesOf(way), slidesIn);
}

Cells Stage::cellsWhere(bool Plot::*flag) const {
    Cells cells;
    for (const auto& [cell, plot] : plots) {
        if (plot.*flag) cells.push_back(cell);
    }
    return cells;
}

Cell Stage::upstreamOf(Cell cell) const {
    return (*this)[cell].portalFrom.value_or(stepFrom(cell, (*this)[cell].in, -1));
}

Cell Stage::downstreamOf(Cell cell) const { return (*this)[cell].portalTo.value_or(stepFrom(cell, (*this)[cell].out)); }

bool Stage::allows(Cell cell, Use use) const {
    if (!has(cell)) return false;
    const Plot& plot = (*this)[cell];
    const bool isFree = !plot.pieceUse && !plot.isKept && !plot.isCovered;
    const bool isStill = plot.belt == None;
    const bool isDeep = plot.fall >= kOpenFall;
    // Floor asks for no fall, since it stops no piece. Cover may lie over loose pieces and blocks,
    // but not over rooted ones or fixtures.
    switch (use) {
        case Use::Loose: return isFree;
        case Use::Block: return isFree && isDeep;
        case Use::Rooted: return isFree && isDeep && isStill;
        case Use::Fixture:
            return isFree && isDeep && isStill && !plot.hasFloor && !plot.isOnRoute && !plot.isExit && !plot.portalTo &&
                   !plot.portalFrom;
        case Use::Floor: return isStill && !plot.hasFloor && plot.pieceUse != Use::Fixture;
        case Use::Cover:
            return isDeep && isStill && !plot.isCovered && !plot.isKept && plot.pieceUse != Use::Fixture &&
                   plot.pieceUse != Use::Rooted;
    }
    return false;
}

int Stage::playroom(const Cells& blocked) const {
    std::set<Cell> fed;
    const auto isFed = [&](Cell cell, const Plot& plot) {
        const auto slidesIn = [&](Direction side) { return fed.contains(stepFrom(stepFrom(cell, plot.in, -1), side)); };
        const bool isOpen = !plot.isCovered && plot.pieceUse.value_or(Use::Loose) == Use::Loose;
        return isOpen && !game::containsCell(blocked, cell) &&
               (plot.isEntry || fed.contains(upstreamOf(cell)) || std::ranges::any_of(sidesOf(plot.in), slidesIn));
    };
    // Spreads from the entries, pass after pass, until one adds nothing. A cell is fed from
    // upstream or diagonally from beside its upstream cell, so pieces get round a single block.
    for (bool grew = true; std::exchange(grew, false);) {
        for (const auto& [cell, plot] : plots) {
            if (!fed.contains(cell) && isFed(cell, plot)) grew = fed.insert(cell).second;
        }
    }
    // Each line of three is counted once, at its left or top cell. Four full rows of six give 4 *
    // 4 across and 2 * 6 down, which is the 28 of kLeastPlayroom.
    int lines = 0;
    for (const Cell cell : fed) {
        for (const Direction way : {Right, Down}) {
            lines += fed.contains(stepFrom(cell, way)) && fed.contains(stepFrom(cell, way, 2));
        }
    }
    return lines;
}

bool Stage::leavesRoom(const Cells& cells, Use use) const {
    return use == Use::Loose || use == Use::Floor || playroom(cells) >= kLeastPlayroom;
}

void Stage::put(Cell cell, const std::string& code, Use use) {
    plots.at(cell).piece = code;
    plots.at(cell).pieceUse = use;
}

void Stage::put(const Cells& cells, const std::string& code, Use use) {
    // The anchor holds the code and the other cells only a dot, yet all of them get the use, so
    // that none counts as free.
    for (const Cell cell : cells) put(cell, cell == anchorOf(cells) ? code : ".", use);
}

void Stage::putFloor(Cell cell, const std::string& code) {
    plots.at(cell).layers.push_back(code);
    plots.at(cell).hasFloor = true;
}

void Stage::putCover(const Cells& cells, const std::string& code, std::optional<Cell> anchor) {
    plots.at(anchor.value_or(anchorOf(cells))).layers.push_back(code);
    for (const Cell cell : cells) plots.at(cell).isCovered = true;
}

void Stage::putWall(Cell one, Cell other, int wallLevel) {
    // The same page column means one cell is above the other, and the board hangs below the upper
    // one. Otherwise it stands to the right of the left one. No flag is set, so allows and
    // playroom take no notice of walls.
    const bool isOnBottomEdge = frame.onPage(one).col == frame.onPage(other).col;
    plots.at(anchorOf({one, other})).layers.push_back(format("r%db%d20", isOnBottomEdge, wallLevel));
}

void Stage::markGoal(const Cells& cells) {
    for (const Cell cell : cells) plots.at(cell).isGoal = true;
}

Cell Stage::anchorOf(const Cells& cells) const {
    return std::ranges::min(cells, {}, [this](Cell cell) { return frame.onPage(cell); });
}

std::string Stage::codeOf(const Cells& cells, const char* ending) const {
    std::string code;
    for (const Cell cell : cells) code += format("%02d%02d%s", frame.onPage(cell).row, frame.onPage(cell).col, ending);
    return code;
}

std::string Stage::tileCodeAt(Cell cell) const {
    const Plot& plot = (*this)[cell];
    const auto link = [this](char letter, std::optional<Cell> other) {
        // A portal leading to row 4, column 7 of the page gives "xr04xc07".
        if (!other) return std::string();
        return format("%cr%02d%cc%02d", letter, frame.onPage(*other).row, letter, frame.onPage(*other).col);
    };
    const auto flow = [this](char letter, Direction way) {
        // Down on the page goes unsaid. On a sideways stage even a straight fall is therefore
        // spelled out.
        return frame.onPage(way) == Down ? std::string() : format("%c%d", letter, codeOf(way));
    };
    const std::string belt = plot.belt == None ? "" : format("ct%d", beltCodeOf(frame.onPage(plot.belt)));
    return link('t', plot.beltTo) + link('v', plot.beltFrom) + belt + link('x', plot.portalTo) +
           link('e', plot.portalFrom) + flow('o', plot.out) + flow('i', plot.in) +
           (plot.isEntry  ? "1"
            : plot.isExit ? "2"
                          : "3");
}

std::string Stage::tokenAt(Cell cell) const {
    std::string token = "t:" + tileCodeAt(cell) + "+" + (*this)[cell].piece;
    for (const std::string& code : (*this)[cell].layers) token += "+" + code;
    return token;
}

int Stage::scaled(float count) const { return std::max<int>(std::lround(count * effort * share), 1); }

// The root softens a small share: with effort 1 and share 0.5, a count of 20 becomes 14 here but
// 10 in scaled.
int Stage::sized(float count) const { return std::max<int>(std::lround(count * std::sqrt(effort * share)), 1); }

int Stage::toughness(int depth, int most) const {
    const float strength = effort * std::sqrt(share);
    // With effort and share at 1, depths 1, 2 and 3 give 1.2, 1.9 and 2.6, rounded to 1, 2 and 3
    // layers. Below level 30 the cap is 2, so depth 3 loses one.
    const int layers = static_cast<int>(std::lround(strength * (0.5f + 0.7f * depth)));
    return std::clamp(layers, 1, std::min(most, 2 + level / kLevelsPerLayer));
}

}  // namespace gametool
