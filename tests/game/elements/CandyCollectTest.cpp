/*
 * Clears two jellies completely, one after the other, and checks that the collected total rises by
 * one each time, to 1 and then 2.
 */
#include "game/elements/CandySprite.h"
#include "tests/support/game/BoardTest.h"

namespace game {
namespace {

using CandyCollect = BoardTest;

TEST_F(CandyCollect, ACompleteClearCountsAJellyOnceWhetherOrNotItWasHeld) {
    open("r w1l2e1301 _");
    for (int col = 0; col < 2; ++col) {
        board().getSprite<CandySprite>(0, col)->clearCompletely();
        settle();
        EXPECT_EQ(collected(), col + 1);
    }
}

}  // namespace
}  // namespace game
