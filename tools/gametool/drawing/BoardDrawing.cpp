/*
 * Turns a board drawn as text into cells with a tile and one element code per layer. readBoard
 * splits the drawing into rows of tokens, and addToken resolves each token through the caller's
 * legend and the built-in one. Only when all cells are read does it fill in what the drawing left
 * open: giveTiles the tiles, colorFillers the colours. Mistakes are thrown as
 * std::invalid_argument, for tokens with the row and column, counted from 0.
 */
#include "tools/gametool/drawing/BoardDrawing.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Text.h"
#include "game/config/LevelRule.h"
#include "game/config/elements/CoverCfgs.h"

namespace gametool {

using namespace game;

namespace {

// The order is part of the meaning: colorOfLetter makes R 1 and P 6, as in the codes "101" and
// "601" below.
constexpr std::string_view kColorLetters = "RYBWGP";
constexpr std::string_view kTilePrefix = "t:";
constexpr char kFiller[] = "_";
constexpr char kHole[] = "0";
constexpr char kEntry[] = "1";
constexpr char kOrdinary[] = "3";

// The values are read as tokens again, which is why "#" can stand for a tile. No value may contain
// its own name, since unlike a caller's name it is not taken out and would be looked up without
// end.
const Legend kBuiltIn{
    {"R", "101"},  {"Y", "201"},   {"B", "301"},   {"W", "401"},   {"G", "501"},   {"P", "601"},
    {"?", "001"},  {"r", "e1101"}, {"y", "e1201"}, {"b", "e1301"}, {"g", "e1501"}, {"p", "e1601"},
    {"-", "e116"}, {"|", "e216"},  {"*", "e316"},  {"^", "e416"},  {"@", "e516"},  {"C", "103"},
    {"N", "107"},  {"O", "12"},    {"~", "02"},    {"=", "105"},   {"#", "t:0"},
};

std::vector<std::vector<std::string>> tokenRows(std::string_view drawing) {
    std::vector<std::string> lines;
    // A slash ends a row like a line break, so "RY/BW" is a board of two rows. Blank lines are
    // dropped.
    for (const std::string& line : split(replaceAll(std::string(drawing), "/", "\n"), '\n')) {
        if (!trimmed(line).empty()) lines.emplace_back(trimmed(line));
    }
    // One space inside any line makes the whole drawing spaced, and then "RY" is one token and not
    // two cells. The lines are trimmed before, so indentation does not count.
    const bool spaced = std::ranges::any_of(lines, [](const auto& line) { return line.find(' ') != line.npos; });

    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : lines) {
        auto& tokens = rows.emplace_back();
        if (spaced) {
            tokens = split(line, ' ');
            // Several spaces in a row leave empty tokens; dropping them allows columns to be lined
            // up.
            std::erase(tokens, "");
        } else {
            for (const char character : line) tokens.emplace_back(1, character);
        }
    }
    return rows;
}

void addElement(DrawnCell& cell, const std::string& code) {
    const ElementCfg* element = ElementCfgCreator::createElementCfg(code);
    if (!element && code != kFiller) throw std::invalid_argument("\"" + code + "\" is neither a name nor a code");
    // A filler has no element yet and claims the Candy layer, so it cannot share a cell with a
    // piece of that layer. emplace refuses a layer that is taken instead of replacing its code.
    if (!cell.elements.emplace(element ? layerOf(*element) : ElementsLayerType::Candy, code).second) {
        throw std::invalid_argument("\"" + code + "\" goes into a layer that the cell has filled already");
    }
}

/// A name is taken out of the legend while its own token is read, so that {"R", "R+~"} means what it seems to.
void addToken(DrawnCell& cell, const std::string& token, const Legend& legend) {
    for (const std::string& part : split(token, '+')) {
        if (const auto name = legend.find(part); name != legend.end()) {
            // With {"R", "R+~"}, the inner R is no longer in the legend and falls through to the
            // built-in "101", and the "~" adds "02".
            Legend others = legend;
            others.erase(part);
            addToken(cell, name->second, others);
        } else if (const auto builtIn = kBuiltIn.find(part); builtIn != kBuiltIn.end()) {
            // The empty legend keeps a caller's names from changing what a built-in name stands
            // for.
            addToken(cell, builtIn->second, {});
        } else if (part.starts_with(kTilePrefix)) {
            cell.tile = part.substr(kTilePrefix.size());
        } else if (part != ".") {
            // A lone "." gets past all branches and leaves the cell without an element.
            addElement(cell, part);
        }
    }
}

void giveTiles(DrawnBoard& board, bool topEntries) {
    for (std::size_t col = 0; col < board.front().size(); ++col) {
        bool top = topEntries;
        for (auto& row : board) {
            std::string& tile = row[col].tile;
            if (tile.empty()) tile = top ? kEntry : kOrdinary;
            // Holes keep the search for the top going: in a column of a hole and two open cells,
            // the tiles become "0", "1" and "3". Without topEntries both open cells get "3".
            top &= tile == kHole;
        }
    }
}

/// How much a filler of this colour would have to do with the pieces around it; the nearer, the more.
int closeness(const std::map<Cell, ElementColor>& colored, Cell cell, ElementColor color) {
    // Indexed by the steps along rows and columns. Only eight cells lie two steps away, so all of
    // them together weigh less than one direct neighbour.
    constexpr std::array kByDistance{0, 100, 1};
    int total = 0;
    for (const auto& [other, otherColor] : colored) {
        const std::size_t distance = std::abs(other.row - cell.row) + std::abs(other.col - cell.col);
        if (otherColor == color && distance < kByDistance.size()) total += kByDistance[distance];
    }
    return total;
}

void colorFillers(DrawnBoard& board, std::string_view letters) {
    std::map<Cell, ElementColor> colored;
    std::map<Cell, std::string*> fillers;
    for (int row = 0; row < std::ssize(board); ++row) {
        for (int col = 0; col < std::ssize(board[row]); ++col) {
            const auto piece = board[row][col].elements.find(ElementsLayerType::Candy);
            if (piece == board[row][col].elements.end()) continue;
            if (piece->second == kFiller) {
                // The pointer leads into the board itself; it stays valid because no cell or
                // element is added or removed below.
                fillers[{row, col}] = &piece->second;
            } else {
                colored[{row, col}] = ElementCfgCreator::createElementCfg(piece->second)->getElementColor();
            }
        }
    }
    if (!fillers.empty() && letters.empty()) throw std::invalid_argument("fillers need colours");

    // Five colours laid out in knight's moves never come within two steps of themselves.
    for (const auto& [cell, code] : fillers) {
        std::optional<ElementColor> best;
        for (std::size_t shift = 0; shift < letters.size(); ++shift) {
            // Each cell begins at another letter: with five letters, row 0 column 0 begins at the
            // first and row 1 column 0 at the third. A later colour wins only if it is strictly
            // less close, so this pattern holds where no piece disturbs it.
            const ElementColor color = colorOfLetter(letters[(2 * cell.row + cell.col + shift) % letters.size()]);
            if (!best || closeness(colored, cell, color) < closeness(colored, cell, *best)) best = color;
        }
        // Recorded so that the fillers still to come keep away from this colour too. The code is
        // the colour's number and "01", so R becomes "101".
        colored[cell] = *best;
        *code = format("%d01", static_cast<int>(*best));
    }
}

}  // namespace

ElementsLayerType layerOf(const ElementCfg& element) { return LevelRule::layerOf(element); }

ElementColor colorOfLetter(char letter) {
    const auto index = kColorLetters.find(letter);
    if (index == std::string_view::npos) throw std::invalid_argument(format("'%c' is no colour", letter));
    return ElementColor{static_cast<int>(index) + 1};
}

DrawnBoard readBoard(std::string_view drawing, const Legend& legend, bool topEntries, std::string_view fillerColors) {
    const PoolScope pool;
    const auto rows = tokenRows(drawing);
    if (rows.empty()) throw std::invalid_argument("the board is empty");

    DrawnBoard board;
    for (const auto& tokens : rows) {
        // giveTiles walks down the columns and relies on all rows being as long as the first.
        if (tokens.size() != rows.front().size()) {
            throw std::invalid_argument(
                format("row %zu has %zu cells, not %zu", board.size(), tokens.size(), rows.front().size()));
        }
        auto& cells = board.emplace_back();
        for (const std::string& token : tokens) {
            try {
                // The cell is added before its token is read, so the size less one is the column
                // of the failing token in the message below.
                addToken(cells.emplace_back(), token, legend);
            } catch (const std::invalid_argument& mistake) {
                throw std::invalid_argument(
                    format("row %zu, column %zu: %s", board.size() - 1, cells.size() - 1, mistake.what()));
            }
        }
    }
    giveTiles(board, topEntries);
    colorFillers(board, fillerColors);
    return board;
}

}  // namespace gametool
