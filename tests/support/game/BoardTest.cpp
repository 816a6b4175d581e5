/*
 * Opens a drawn level in the real scene, plays it and turns the outcome back into text. Every way
 * of opening leads to `show()`, which loads the level, records the drawn pieces and lets the board
 * settle. `swap()`, `fire()` and `hammer()` settle too, so a test can read the board right after
 * them. The readers share `draw()`: `pieces()` and `spreads()` look at the current page, while
 * `gone()` compares the first page with the recorded pieces.
 */
#include "tests/support/game/BoardTest.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "game/board/GameController.h"
#include "game/data/level/RoleData.h"
#include "game/data/level/elements/CandyData.h"
#include "game/level/GameLayer.h"
#include "tools/gametool/session/LevelRun.h"

namespace game {

namespace {

constexpr double kSecondsUntilStuck = 60;

const std::map<ElementType, char> kKindTokens{
    {ElementType::Chocolate, 'C'}, {ElementType::Nut, 'N'},    {ElementType::Balloon, 'O'}, {ElementType::Jam, '~'},
    {ElementType::Ice, '='},       {ElementType::Butter, 'b'}, {ElementType::Maltose, 'm'}};

// Adds the row in the style of the drawing: "RR_R" gets "####", while "R R" gets "# # ". The width
// comes from the parsed cells, since the length of a spaced row is not its number of columns.
std::string withRowOfHoles(const PageDrawing& page) {
    const gametool::DrawnBoard cells = gametool::readBoard(page.board, page.legend);
    const bool isSpaced =
        std::ranges::any_of(split(replaceAll(page.board, "/", "\n"), '\n'),
                            [](const std::string& row) { return trimmed(row).find(' ') != row.npos; });
    std::string drawing = page.board + "/";
    for (std::size_t col = 0; col < cells.front().size(); ++col) drawing += isSpaced ? "# " : "#";
    return drawing;
}

std::string pieceCodeOf(const gametool::DrawnCell& cell) {
    const auto piece = cell.elements.find(ElementsLayerType::Candy);
    return piece != cell.elements.end() ? piece->second : "";
}

/// A special in a hole is a move to the hint search, which reads the model. Without a sprite nothing else meets it.
void hideSpareMove(GamePageData& page) {
    auto* special = make<EffectData>();
    // The last row is the added row of holes, so this must only be called on a page that has it.
    special->setEffectType(EffectType::Bomb);
    special->setCell({page.getRowSum() - 1, 0});
    page.getElementsLayerData(ElementsLayerType::Candy)->setElementData(special->getRow(), 0, special);
}

}  // namespace

void BoardTest::open(const std::string& drawing, Legend legend, std::vector<Guest> guests, int moves) {
    openCalm({.pages = {{.board = drawing, .legend = std::move(legend), .topEntries = false}},
              .guests = std::move(guests),
              .moves = moves});
}

void BoardTest::openCalm(LevelDrawing level) {
    // Only the first page gets the row, and `draw()` leaves it out for page 1 only.
    level.pages.front().board = withRowOfHoles(level.pages.front());
    show(level, true);
}

void BoardTest::open(const LevelDrawing& level) { show(level, false); }

// The order matters. The run can be asked for its pages only once the level is open. The pieces
// are recorded before the board settles, as matches and falls would change what was drawn. The
// spare move is also in place before settling, when the board may look for moves.
void BoardTest::show(const LevelDrawing& level, bool hasSpareRow) {
    session.start();
    gametool::openLevel(session, drawLevel(level));
    spareRows = hasSpareRow ? 1 : 0;
    remember(level.pages.front());
    if (hasSpareRow) hideSpareMove(*run().getGamePageData(1));
    settle();
}

void BoardTest::remember(const PageDrawing& drawing) {
    // A test may open several boards, and nothing of the one before may linger.
    drawnPieces.clear();
    fillers.clear();
    legendTokens.clear();

    // The fillers are the pieces that change with the colours offered to them.
    const auto inRed = gametool::readBoard(drawing.board, drawing.legend, false, "R");
    const auto inBlue = gametool::readBoard(drawing.board, drawing.legend, false, "B");
    for (auto [key, piece] :
         run().getGamePageData(1)->getElementsLayerData(ElementsLayerType::Candy)->getAllElementDataDic()) {
        const auto [row, col] = GameKey::getRowCol(key);
        drawnPieces[{row, col}] = piece;
        // A cell drawn as `R` reads the same whichever colour is offered and is skipped. A filler
        // takes the offered colour, so its two codes differ.
        if (pieceCodeOf(inRed[row][col]) == pieceCodeOf(inBlue[row][col])) continue;
        // Whatever colour the filler got, it can then never complete a match by chance.
        piece->setCanBeMatched(false);
        fillers.insert(piece);
    }
    for (const auto& [name, token] : drawing.legend) {
        if (name.size() != 1) continue;
        // Reads the letter as a board of a single cell to learn its piece code. The last two
        // characters of the code are the element type, so a code ending in "07" gives type 7.
        // Where two letters stand for one type, `emplace` keeps the first it meets.
        const std::string code = pieceCodeOf(gametool::readBoard(name, drawing.legend).front().front());
        if (code.size() >= 2) legendTokens.emplace(ElementType{std::stoi(code.substr(code.size() - 2))}, name.front());
    }
}

void BoardTest::swipe(Cell from, Cell to) { gametool::swapCells(session, from, to); }

void BoardTest::tap(Cell cell) { session.tap(gametool::cellPoint(cell)); }

void BoardTest::swap(Cell from, Cell to) {
    swipe(from, to);
    settle();
}

void BoardTest::fire(Cell cell) {
    tap(cell);
    tap(cell);
    settle();
}

bool BoardTest::hammer(Cell cell, BoostID booster) {
    const bool isUsed = board().didTouchInWithItem(gametool::cellPoint(cell), booster);
    settle();
    return isUsed;
}

// A finished run counts as settled too, because its board need not take input again. Getting stuck
// adds a non-fatal failure, so the test goes on after it.
void BoardTest::settle() {
    const auto isSettled = [this] {
        const GameStatus status = run().getGameStatus();
        return status == GameStatus::Won || status == GameStatus::Failed || board().isAtRestAndTakingInput();
    };
    if (session.waitUntil(isSettled, kSecondsUntilStuck)) return;
    ADD_FAILURE() << pieces() << " is stuck, waiting for " << testing::PrintToString(board().listWaits());
}

std::string BoardTest::pieces() const {
    return draw(page(), [this](Cell cell) {
        if (const ElementData* piece = at(cell)) return tokenOf(*piece);
        // An empty cell is `.` where there is a playable tile and `#` where there is a hole.
        return page().getTilesLayerData()->getPlayableTile(cell.row, cell.col) ? '.' : '#';
    });
}

std::string BoardTest::gone() const {
    const GamePageData& first = *run().getGamePageData(1);
    return draw(first, [&](Cell cell) {
        const auto drawn = drawnPieces.find(cell);
        if (drawn == drawnPieces.end()) return '.';
        // A piece is looked up where it says it is now, and is gone if that cell holds another
        // object or none. One that fell from row 0 to row 2 therefore still gives `.` at its drawn
        // place. `drawnPieces` holds references, so a removed piece can still be asked for its
        // cell, and its address cannot pass to a new piece.
        const ElementData* piece = drawn->second;
        return first.getElement(ElementsLayerType::Candy, piece->getRow(), piece->getCol()) == piece ? '.' : 'x';
    });
}

std::string BoardTest::spreads() const {
    return draw(page(), [this](Cell cell) {
        const ElementData* spread = at(cell, ElementsLayerType::Jam);
        return spread ? tokenOf(*spread) : '.';
    });
}

char BoardTest::tokenOf(const ElementData& element) const {
    if (const auto* special = elementCast<EffectData>(&element)) {
        // Indexed by the effect type, so 1 gives `-` and 3 gives `*`. The string has to grow with
        // any type above 5.
        return "X-|*^@"[static_cast<int>(special->getEffectType())];
    }
    if (const auto* candy = elementCast<CandyData>(&element)) {
        // A negative colour becomes 0 and so reads as `X`. Colour 2 gives `Y` for a plain candy
        // and `y` for a jelly.
        const int color = std::max(static_cast<int>(candy->getElementColor()), 0);
        if (candy->isJelly()) return "Xrybwgp"[color];
        // Asked before the colour, since a filler has a real colour that would otherwise show.
        if (fillers.contains(candy)) return '_';
        return candy->getElementColorCfg() == ElementColor::None ? '?' : "XRYBWGP"[color];
    }
    // The fixed tokens come first, so a legend letter for ice does not replace `=`.
    for (const auto* tokens : {&kKindTokens, &legendTokens}) {
        if (const auto token = tokens->find(element.getElementType()); token != tokens->end()) return token->second;
    }
    return 'X';
}

std::string BoardTest::draw(const GamePageData& drawn, const std::function<char(Cell)>& tokenAt) const {
    // `drawn` need not be the playing page, so its own page number decides whether there is a
    // spare row to leave out.
    const int rows = drawn.getRowSum() - (drawn.getPage() == 1 ? spareRows : 0);
    std::string text;
    for (int row = 0; row < rows; ++row) {
        if (row > 0) text += '/';
        for (int col = 0; col < drawn.getColSum(); ++col) text += tokenAt({row, col});
    }
    return text;
}

int BoardTest::collected(int guest) const {
    return run().getAllRoles().at(guest)->getTargetItem()->getCurrentCollectedNum();
}

// This and the accessors below look the object up on every call instead of keeping it, as opening
// another board puts a new one in its place.
GameLayer& BoardTest::scene() const { return *rules().getCurrentGamelayer(); }

CandyLayer& BoardTest::board() const { return *rules().getPlayingCandyLayer(); }

GameData& BoardTest::run() const { return *rules().getCurrentGameData(); }

GamePageData& BoardTest::page() const { return *run().getCurrentGamePageData(); }

}  // namespace game
