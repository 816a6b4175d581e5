#include <algorithm>

#include "game/board/CandyLayer.h"
#include "game/board/GameController.h"
#include "game/config/DataConfig.h"
#include "game/config/LevelCfg.h"
#include "game/data/player/LevelData.h"
#include "tests/support/game/DrawnLevel.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/bot/MoveRating.h"

namespace gametool {
namespace {

using enum TargetCollectType;

class BotsChoice : public ConfiguredTest {
protected:
    void look(const std::string& board, TargetCollectType wanted = Statue, const Legend& legend = {}) {
        run = make<GameData>(make<LevelData>(levelOf(board, legend, {{wanted, 9}})));
        run->getCurrentRoleDatas()[0] = run->getAllRoles()[0];
        run->getCurrentGamePageData()->setToCheckpoint(0);
    }
    std::vector<Move> moves() const { return legalMoves(*run->getCurrentGamePageData()); }
    Move best(int movesLeft = 20) const {
        const Appraisal appraisal(*run);
        return std::ranges::max(moves(), {}, [&](Move move) { return rateMove(appraisal, move, movesLeft); });
    }

    RefPtr<GameData> run;
};

TEST_F(BotsChoice, OnlyMovesThatTheBoardWouldTakeAreListed) {
    const Legend legend{{"L", "l1101"}, {"W", "B+r0b120"}, {"c", ".+c123"}, {"w", "w1e316"}};
    const std::pair<const char*, std::vector<Move>> cases[] = {
        {"RRBR", {{{0, 2}, {0, 3}}}},
        {"RR.R", {{{0, 3}, {0, 2}}}},
        {"RRBL", {}},
        {"RRWR", {}},
        {"RRcR", {}},
        {"@N#wR", {}},
        {"@R", {{{0, 0}, {0, 1}}}},
        {"*@", {{{0, 0}, {0, 0}}, {{0, 0}, {0, 1}}, {{0, 1}, {0, 0}}}},
    };
    for (const auto& [board, expected] : cases) {
        look(board, Statue, legend);
        EXPECT_EQ(moves(), expected) << board;
    }
}

TEST_F(BotsChoice, GreedyServesWhateverIsWanted) {
    // Each board has the same move twice, and only the lower one serves the order.
    const Legend legend{{"J", "G+~"},    {"I", "G+=+010104"}, {"M", "G+133"}, {"K", "01106"},
                        {"S", "_+2126"}, {"D", "41"},         {"X", "G+t:2"}, {"T", "40"}};
    const std::pair<TargetCollectType, const char*> cases[] = {
        {GreenCandy, "RRBR/####/####/GGBG"}, {Jelly, "GGBG/####/####/gGBG"},   {Chocolate, "GGBG/N###/C###/GGBG"},
        {Nut, "GGBG/C###/N###/GGBG"},        {Cherry, "GGBG/C###/K###/GGBG"},  {Jam, "GGBG/####/####/JGBG"},
        {IceStick, "GGBG/####/####/IGBG"},   {Maltose, "GGBG/####/####/MGBG"}, {Shrub, "GGBG/C###/S###/GGBG"},
        {Drink, "GGBG/####/D###/XGBG"},      {Toaster, "GGBG/C###/T###/GGBG"},
    };
    for (const auto& [wanted, board] : cases) {
        look(board, wanted, legend);
        EXPECT_EQ(best().from.row, 3) << board;
    }
}

TEST_F(BotsChoice, GreedyMakesSpecialsWhileThereIsTimeToUseThem) {
    look("RRBR/#YR#/####/gGBG", Jelly);
    EXPECT_EQ(best(20), (Move{{0, 2}, {1, 2}}));
    EXPECT_EQ(best(1).from.row, 3);
}

class BotsRun : public ::testing::Test {
protected:
    BotsRun() { session.start(); }
    static LevelCfg* wanting(int candies, int moves) {
        return levelOf(R"(??????/??????/??????/??????/??????/??????)", {}, {{RedCandy, candies}}, moves);
    }

    Session session;
};

TEST_F(BotsRun, ASeedGivesTheSameRunWhateverCameBefore) {
    const RefPtr level(wanting(25, 30));
    const PlayResult first = playLevel(session, level, {.seed = 5});
    EXPECT_EQ(first.outcome, Outcome::Won);
    EXPECT_NE(playLevel(session, level, {.strategy = Strategy::Random, .seed = 6}), first);
    EXPECT_EQ(playLevel(session, level, {.seed = 7, .stopAfterMoves = 2}).movesUsed, 2);
    EXPECT_EQ(playLevel(session, level, {.seed = 5}), first);
}

TEST_F(BotsRun, SurplusMovesTurnALossIntoAWinAndAreCounted) {
    const RefPtr level(wanting(60, 2));
    const PlayResult lost = playLevel(session, level, {.surplusMoves = 1});
    EXPECT_EQ(lost.outcome, Outcome::Lost);
    EXPECT_EQ(lost.movesUsed, 3);
    EXPECT_GT(lost.ordersLeft, 0);

    const PlayResult won = playLevel(session, level, {.surplusMoves = 200});
    EXPECT_EQ(won.outcome, Outcome::Won);
    EXPECT_GT(won.movesUsed, 3);
    EXPECT_EQ(playLevel(session, level, {.strategy = Strategy::Losing}).movesUsed, 1);
}

TEST_F(BotsRun, ABoardThatNeverRestsIsReportedWithWhatItWaitsFor) {
    const auto holdUpTheMove = [](int) { rules().getPlayingCandyLayer()->addClearingPicnic(); };
    const PlayResult result = playLevel(session, wanting(60, 20), {.beforeMove = holdUpTheMove});
    EXPECT_EQ(result.outcome, Outcome::Stuck);
    EXPECT_NE(describe(result).find("picnic"), std::string::npos) << describe(result);
}

TEST_F(BotsRun, GreedyWinsTheFirstTenLevels) {
    for (int id = 1; id <= 10; ++id) {
        const PlayResult result =
            playLevel(session, DataConfig::shareInstance()->getLevelCfg(id), {.surplusMoves = 100});
        EXPECT_EQ(result.outcome, Outcome::Won) << "level " << id << ": " << describe(result);
    }
}

}  // namespace
}  // namespace gametool
