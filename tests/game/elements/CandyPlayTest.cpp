/*
 * Checks pieces while the board is being played, first by clearing two jellies directly and then
 * by letting a bot make random moves on a crowded board. The bot calls back before each move, and
 * there every movable piece is compared with the cell it claims to occupy. Eight seeds give eight
 * repeatable games in the same session.
 */
#include "game/elements/CandySprite.h"
#include "tests/support/game/BoardTest.h"
#include "tools/gametool/bot/Bot.h"

namespace game {
namespace {

using CandyPlay = BoardTest;

TEST_F(CandyPlay, ACompleteClearCountsAJellyOnceWhetherOrNotItWasHeld) {
    open("r w1l2e1301 _");
    for (int col = 0; col < 2; ++col) {
        board().getSprite<CandySprite>(0, col)->clearCompletely();
        settle();
        EXPECT_EQ(collected(), col + 1);
    }
}

TEST_F(CandyPlay, AfterAnyMoveEveryPieceRestsWholeOnItsCell) {
    LevelDrawing level;
    level.guests = {kPatientGuest};
    PageDrawing& drawing = level.pages.emplace_back();
    drawing.colors = "RYBG";
    drawing.legend = {{">", "?+t:ct13"},      {"H", "?+t:ct1vr04vc053"}, {"T", "?+t:ct1tr04tc003"},
                      {"I", "?+t:xr07xc073"}, {"E", "?+t:er02ec073"},    {"L", "l2101"},
                      {"W", "w2301"}};
    drawing.board = R"(? ? ? ? ? ? ? ?
                       ? * ? ? ^ ? ? ?
                       ? ? # ? ? ? ? I
                       ? L ? ? W ? - #
                       H > > > > T ? #
                       ? ? | ? # ? ? #
                       ? ^ ? ? * ? @ #
                       ? ? ? W ? ? ? E
                       ? - ? ? ? ? ? ?)";

    session.start();
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        const auto check = [&](int move) {
            // The pause lets falls and other movement end, since a piece still on its way would
            // fail the checks below.
            session.wait(1);
            for (MoveableSprite* piece : board().getSprites<MoveableSprite>()) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", move " << move << ", cell " << piece->getRow()
                                                << "," << piece->getCol());
                // Half a unit of tolerance absorbs rounding in the position. The next check also
                // rejects pieces left hidden, scaled or with a mirror image still attached.
                EXPECT_TRUE(isNear(piece->getPosition(), board().getTilePos(piece->getCell()), 0.5f));
                EXPECT_TRUE(piece->isVisible() && piece->getScale() == 1 && !piece->getMirrorSprite());
            }
        };
        const gametool::PlayOptions options{.strategy = gametool::Strategy::Random, .seed = seed, .beforeMove = check};
        const gametool::PlayResult result = gametool::playLevel(session, drawLevel(level), options);
        // Losing is the expected end; with any other outcome the message describes the game.
        EXPECT_EQ(result.outcome, gametool::Outcome::Lost) << describe(result);
    }
}

}  // namespace
}  // namespace game
