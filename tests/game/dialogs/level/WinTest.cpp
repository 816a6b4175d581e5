/*
 * Checks how the win dialog writes a score and how its counters run up, by setting known totals
 * and reading the labels before and after the continue button.
 */
#include "game/dialogs/level/WinAlert.h"
#include "tests/game/dialogs/level/LevelDialogsTest.h"

namespace game {
namespace {

using Win = LevelDialogsTest;

TEST(WinScore, IsWrittenInGroupsOfThree) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1 000"}, {1234067, "1 234 067"}, {-5000, "-5000"}};
    for (const auto& [score, text] : cases) EXPECT_EQ(WinAlert::getScoreNumString(score), text);
}

TEST_F(Win, CountersRunFromTheTotalsBeforeTheWinToThoseAfterIt) {
    open(levelNumber(kLateLevel));
    // These totals already include the win. The counters therefore start at 1000 - 40 = 960 and
    // 500 - 30 = 470 and end at 1000 and 500.
    user().addSilver(1000 - user().getSilver());
    user().addCoin(500 - user().getCoin());
    run().setSilver(40);
    run().setCoin(30);
    scene().showWinAlert();

    // It is too early for the key to count.
    session.wait(1);
    session.pressBack();
    session.wait(3);
    EXPECT_EQ(count("WinCounter>960") + count("WinCounter>470"), 2);
    EXPECT_EQ(count("ShineSprite"), 1) << "a run without stars shows one";

    session.tap("continue");
    session.wait(1.95);
    EXPECT_EQ(count("WinCounter>1000") + count("WinCounter>500"), 2);
    EXPECT_EQ(user().getSilver(), 1000);
}

}  // namespace
}  // namespace game
