/*
 * Runs each level of allShowcases() as test cases of its own: a play with default options must
 * win, and random plays from two seeds must not get stuck. The fixture starts a session before
 * each case and afterwards asserts that no missing asset was recorded.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/showcase/Showcase.h"

namespace gametool {

// Googletest finds this by argument-dependent lookup, so it has to stay outside the unnamed
// namespace below.
void PrintTo(const Showcase& showcase, std::ostream* out) { *out << showcase.name; }

namespace {

class Showcases : public ::testing::TestWithParam<Showcase> {
protected:
    void SetUp() override { session.start(); }
    void TearDown() override { EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{}); }

    PlayResult play(const PlayOptions& options) {
        const RefPtr level(drawLevel(GetParam().level));
        return playLevel(session, level, options);
    }

    Session session;
};

TEST_P(Showcases, TheGreedyBotWins) {
    const PlayResult result = play({});
    EXPECT_EQ(result.outcome, Outcome::Won) << describe(result);
}

TEST_P(Showcases, RandomPlayNeverGetsStuck) {
    for (std::uint32_t seed = 1; seed <= 2; ++seed) {
        const PlayResult result = play({.strategy = Strategy::Random, .seed = seed, .stopAfterMoves = 25});
        // Any outcome but Stuck passes, a lost play as well.
        EXPECT_NE(result.outcome, Outcome::Stuck) << "seed " << seed << ": " << describe(result);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Showcases, ::testing::ValuesIn(allShowcases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gametool
