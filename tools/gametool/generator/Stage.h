#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/gametool/drawing/LevelDrawing.h"
#include "tools/gametool/generator/Dice.h"
#include "tools/gametool/generator/Patterns.h"
#include "tools/gametool/levels/Syllabus.h"

namespace gametool {

using game::Cell;
using game::Direction;
using Cells = std::vector<Cell>;

/// Thrown when a design has no room for what it should hold. The generator then starts another.
struct Misfit : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where a stage lies on its page. Stages are designed with their pieces falling down; the frame turns them.
struct Frame {
    /// Of the stage, and the size of the whole page, before the turn.
    Cell offset;
    int pageRows = 0;
    int pageCols = 0;
    /// Where "down" points on the screen.
    Direction down = Direction::Down;

    Cell onPage(Cell cell) const;
    Direction onPage(Direction direction) const;
    bool isSideways() const { return down == Direction::Left || down == Direction::Right; }
};

/// What a cell is wanted for.
enum class Use {
    Loose,    ///< A piece that falls.
    Block,    ///< A piece that stays until it is cleared, but may ride a belt.
    Rooted,   ///< A block that is large, or bound to other cells.
    Fixture,  ///< A piece that stays for good.
    Floor,    ///< Something under the pieces.
    Cover,    ///< Something over them.
};

/// One cell of a stage.
struct Plot {
    bool isEntry = false;
    bool isExit = false;
    Direction in = Direction::Down;
    Direction out = Direction::Down;
    Direction belt = Direction::None;
    std::optional<Cell> portalFrom, portalTo, beltFrom, beltTo;
    /// How many cells lie between this one and its entry.
    int fall = 0;

    /// A token of a drawing.
    std::string piece = "?";
    /// None for a plain candy.
    std::optional<Use> pieceUse;
    /// The codes in its other layers.
    std::vector<std::string> layers;
    bool hasFloor = false;
    bool isCovered = false;
    /// Its candy stays as it is.
    bool isKept = false;
    /// A ball of wool or a drink has to pass here.
    bool isOnRoute = false;
    /// An order is filled here.
    bool isGoal = false;
    std::optional<Refill> refill;
};

/// One window of a level, while it is being designed.
class Stage {
public:
    /// From the rows of a shape.
    Stage(const std::vector<std::string>& outline, Dice& dice);

    bool has(Cell cell) const { return plots.contains(cell); }
    Plot& operator[](Cell cell) { return plots.at(cell); }
    const Plot& operator[](Cell cell) const { return plots.at(cell); }
    Cell mirror(Cell cell) const { return {cell.row, cols - 1 - cell.col}; }
    Cells cellsWhere(bool Plot::*flag) const;
    /// Where a tile's pieces come from and go to; there may be no tile there.
    Cell upstreamOf(Cell cell) const;
    Cell downstreamOf(Cell cell) const;

    bool allows(Cell cell, Use use) const;
    /// In how many places three falling candies stand in a line, if these cells were blocked too.
    int playroom(const Cells& blocked = {}) const;
    /// Whether a game can still be played with these cells put to that use.
    bool leavesRoom(const Cells& cells, Use use) const;

    void put(Cell cell, const std::string& code, Use use);
    /// Puts an element that spans cells.
    void put(const Cells& cells, const std::string& code, Use use);
    void putFloor(Cell cell, const std::string& code);
    /// The code goes into the anchor, by default the top-left cell.
    void putCover(const Cells& cells, const std::string& code, std::optional<Cell> anchor = {});
    /// Puts a board on the edge between two neighbours.
    void putWall(Cell one, Cell other, int level);
    void markGoal(const Cells& cells);

    /// The one of these cells that is top left on the screen.
    Cell anchorOf(const Cells& cells) const;
    /// "RRCC" and an ending for each cell, and the digit of a direction, as codes have them.
    std::string codeOf(const Cells& cells, const char* ending) const;
    int codeOf(Direction direction) const { return static_cast<int>(frame.onPage(direction)); }
    /// The cell's token in the drawing of the page.
    std::string tokenAt(Cell cell) const;

    bool knows(Topic topic) const { return taughtAt(topic) <= level; }
    /// A count that suits a whole level of ordinary effort, made to suit this stage.
    int scaled(float count) const;
    /// The same for a number of pieces on the board, which varies less.
    int sized(float count) const;
    /// How many layers a piece gets at a depth of its motif.
    int toughness(int depth, int most) const;
    /// The digit of one of the four colours that the page is sure to have. Orders take the first two.
    int color(int index) const { return static_cast<int>(colorOfLetter(palette[index])); }

    Dice& dice;
    int rows = 0;
    int cols = 0;
    std::map<Cell, Plot> plots;
    Frame frame;

    int level = 1;
    /// How much the level asks of the player; 1 is ordinary.
    float effort = 1;
    /// This stage's share of that.
    float share = 1;
    /// The five colours' letters, the optional one last.
    std::string palette;
    bool needsFiveColors = false;
    /// Whether no other stage is on its page, so that it may set the page's refill rule.
    bool ownsPage = true;
    std::optional<Refill> refill;

private:
    void linkPortals(const std::vector<std::string>& outline);
    void deriveFlows();
    bool isFedFromTheSide(Cell cell) const;
    std::string tileCodeAt(Cell cell) const;
};

Direction opposite(Direction direction);
/// Left for right, and the other way round.
Direction mirrored(Direction direction);
/// The step from a cell to its neighbour.
Direction directionBetween(Cell from, Cell to);

inline constexpr Direction kDirections[] = {Direction::Down, Direction::Left, Direction::Right, Direction::Up};

}  // namespace gametool
