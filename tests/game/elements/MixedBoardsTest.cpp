// Random play on boards strewn with every kind of element. MIXED_SEEDS=FIRST-LAST plays more of them than usual.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/config/CellShapes.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/drawing/LevelDrawing.h"

namespace gametool {
namespace {

using engine::format;
using game::Cell;

constexpr int kSize = 9;

/// Something to put on a board: rows of tokens, in which `.` is a further cell of a large element. `{rc}` stands for
/// the cell that lies r rows and c columns from the top left one.
using Stamp = std::vector<std::vector<std::string>>;

// clang-format off
const std::vector<Stamp> kStamps{
    {{"303"}}, {{"01206"}}, {{"e316|00206"}}, {{"12|00106"}}, {{"10306"}}, {{"40"}}, {{"O", "O"}}, {{"w1l112"}},
    {{"d122"}}, {{"d322"}}, {{"d231"}}, {{"d431"}}, {{"l1029"}}, {{"l2129"}}, {{"136"}}, {{"l1236"}}, {{"o024"}},
    {{"{00}tae1118"}}, {{"{00}ta218"}}, {{"{00}|38"}}, {{"?+r1b220", "?+r0b120"}}, {{"?+r0b920"}},
    {{"207"}}, {{"17"}}, {{"c00l03d2119"}}, {{"c00l03d4219"}}, {{"c1h2114"}}, {{"c0h3314"}}, {{"d3l228"}}, {{"41"}},
    {{"l2027"}}, {{"230"}}, {{"n03t0125"}}, {{"w2l1e1001"}}, {{"-", "*"}}, {{"^"}, {"@"}}, {{"|", "^"}},
    {{"l137", "."}, {".", "."}}, {{"l232", "."}, {".", "."}}, {{"e316|{00}tal209", "."}, {".", "."}},
    {{"c123r0v0b321", "."}}, {{"c12312r1v1b521"}, {"."}, {"."}},
    {{"{01}|l210", "{00}|{12}|l310", "?"}, {"?", "?", "{01}|l110"}},
    {{"?", "{00}|{02}|{11}|34", "O"}, {"?", "?", "?"}},
    {{"?+c223", "O+c123"}, {"*+c323", "203+c123"}}, {{"?+1226", "-+1126", "40+1226"}},
    {{"?+{00}|{01}|{11}|35", "?"}, {"?", "*"}}, {{"?+L02l03c2t408", "?", "o124"}}, {{"?+n03w02h01t0115", "^"}},
    {{"?+~", "?+~"}}, {{"?+13", "?+13"}}, {{"?+233", "?+133"}}, {{"?+205+010204"}, {"?+105"}},
    {{"t:ct13+?", "t:ct23+136"}, {"t:ct03+?", "t:ct33+d122"}},
};
// clang-format on

class MixedBoard {
public:
    explicit MixedBoard(std::uint32_t seed) : random(seed) {
        if (below(2) == 0) layWool();
        for (int tries = 6 + below(16); tries > 0; --tries) tryToStamp(kStamps[below(std::ssize(kStamps))]);
    }

    LevelDrawing level() {
        std::string board;
        for (const Cell cell : game::rectangleCells({0, 0}, kSize, kSize)) {
            const auto token = tokens.find(cell);
            board += token != tokens.end() ? token->second : cell.row == kSize - 1 ? "t:2+?" : "?";
            board += cell.col == kSize - 1 ? "\n" : " ";
        }
        // The first order is filled early, if at all; the second keeps the level going.
        const auto wanted = static_cast<game::TargetCollectType>(1 + below(27));
        return {.pages = {{.board = board, .colors = below(3) == 0 ? "RYBGP" : "RYBG"}},
                .guests = {{wanted, 2}, {game::TargetCollectType::RedCandy, 120}},
                .moves = 25};
    }

private:
    int below(std::ptrdiff_t limit) { return static_cast<int>(random() % limit); }
    static std::string codeOf(Cell cell) { return format("%02d%02d", cell.row, cell.col); }

    /// A line across the board, which the stamps may then obstruct.
    void layWool() {
        const int row = 1 + below(kSize - 2);
        std::string line;
        for (int col = 0; col < kSize; ++col) line += codeOf({row, col}) + "|";
        tokens[{row, 0}] = line + "e011";
        tokens[{row, kSize - 1}] = "e111";
    }

    void tryToStamp(const Stamp& stamp) {
        const int rows = static_cast<int>(stamp.size());
        const int cols = static_cast<int>(stamp.front().size());
        const Cell corner{1 + below(kSize - rows), below(kSize - cols + 1)};
        const std::vector<Cell> cells = game::rectangleCells(corner, rows, cols);
        if (std::ranges::any_of(cells, [this](Cell cell) { return tokens.contains(cell); })) return;

        for (const Cell cell : cells) {
            std::string token = stamp[cell.row - corner.row][cell.col - corner.col];
            for (const Cell other : cells) {
                const std::string name = format("{%d%d}", other.row - corner.row, other.col - corner.col);
                token = engine::replaceAll(token, name, codeOf(other));
            }
            tokens[cell] = token;
        }
    }

    std::mt19937 random;
    std::map<Cell, std::string> tokens;
};

/// What is wrong with a sprite of a board at rest, or null.
const char* faultOf(game::ElementSprite& sprite, const game::CandyLayer& board) {
    using enum game::ElementType;
    const game::ElementData& piece = *sprite.getElementData();
    const bool spansCells =
        std::ranges::count(std::array{GiftBox, MaltoseBox, Dynamite, Lamps}, piece.getElementType());
    if (board.getElementsLayerData()->getElementData(piece.getRow(), piece.getCol()) != &piece) return "not filed";
    if (!piece.isIdle()) return "busy";
    if (sprite.getIsLock() && !piece.isHidden()) return "locked";
    if (sprite.getParent() != &board || !sprite.isVisible() || sprite.getScale() < 0.9f) return "out of sight";
    const float astray = (sprite.getPosition() - board.getTilePos(piece.getCell())).length();
    return !spansCells && astray > sprite.getWidth() / 2 ? "off its cell" : nullptr;
}

/// The first way in which the pieces on show differ from the model; empty when they agree.
std::string firstFault(const game::CandyLayer& board) {
    for (auto [key, piece] : board.getElementsLayerData()->getAllElementDataDic()) {
        game::ElementSprite* sprite = board.getElementSprite(piece->getCell());
        const char* fault = sprite && sprite->getElementData() == piece ? faultOf(*sprite, board) : "without a sprite";
        if (!fault) continue;
        return format("kind %d at %d,%d is %s", static_cast<int>(piece->getElementType()), piece->getRow(),
                      piece->getCol(), fault);
    }
    return {};
}

TEST(MixedBoards, RandomPlayNeverGetsStuckLosesAPieceOrMissesAnAsset) {
    unsigned first = 1;
    unsigned last = 30;
    if (const char* range = std::getenv("MIXED_SEEDS")) {
        ASSERT_EQ(std::sscanf(range, "%u-%u", &first, &last), 2);
    }

    Session session;
    session.start();
    for (unsigned seed = first; seed <= last; ++seed) {
        const LevelDrawing drawing = MixedBoard(seed).level();
        SCOPED_TRACE(format("seed %u\n%s", seed, drawing.pages.front().board.c_str()));
        const RefPtr level(drawLevel(drawing));
        std::string fault;
        const auto inspect = [&](int moves) {
            if (!fault.empty()) return;
            fault = firstFault(*game::rules().getPlayingCandyLayer());
            EXPECT_EQ(fault, "") << "after " << moves << " moves";
        };
        const PlayResult result =
            playLevel(session, level, {.strategy = Strategy::Random, .seed = seed, .beforeMove = inspect});
        EXPECT_NE(result.outcome, Outcome::Stuck) << describe(result);
        EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{});
    }
}

// The specials that the cascades of a closing bonus make are fired by its next pass, so a bonus may feed itself for
// over a minute, as on these two boards, where the missiles charge a globe again and again. It goes on scoring, and ends.
TEST(MixedBoards, AClosingBonusThatFeedsItselfForOverAMinuteEnds) {
    Session session;
    session.start();
    for (const unsigned seed : {2873u, 4342u}) {
        SCOPED_TRACE(format("seed %u", seed));
        const RefPtr level(drawLevel(MixedBoard(seed).level()));
        const PlayResult result = playLevel(session, level, {.strategy = Strategy::Random, .seed = seed});
        EXPECT_EQ(result.outcome, Outcome::Won) << describe(result);
        EXPECT_GT(result.bonusSeconds, 60) << "the board no longer shows a long bonus: choose another seed";
    }
}

}  // namespace
}  // namespace gametool
