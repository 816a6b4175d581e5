// The levels as the game ships them, from the packed files.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/config/DataConfig.h"
#include "game/config/LevelCfg.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/levels/PageView.h"
#include "tools/gametool/levels/Syllabus.h"
#include "tools/gametool/session/LevelRun.h"

namespace gametool {
namespace {

/// A level that is won one time in twenty fails this once in two thousand.
constexpr std::uint32_t kMostTries = 150;
// Rounds up, so a last file that is only partly filled still gets a package: 25 levels at 10 per
// file give 34 / 10 = 3.
constexpr int kPackages = (kGameTotalLevelNum + kGameLevelNumPerBinFile - 1) / kGameLevelNumPerBinFile;
#ifdef NDEBUG
constexpr int kEvery = 1;
#else
/// Builds that are not optimised play a sample.
constexpr int kEvery = 26;
#endif

class Levels : public testing::Test {
protected:
    void SetUp() override {
        session.start();
        // The plan B test leaves the other plan chosen, so each test picks plan A anew before it
        // looks up a level.
        choosePlan(ABTestLevel::PlanA);
    }

    static LevelCfg* levelOf(int number) { return DataConfig::shareInstance()->getLevelCfg(number); }

    // Plays with seeds 1, 2, 3 and so on up to `kMostTries`, and only a lost run leads to another
    // try. Any outcome besides a loss or a win ends the loop at once and fails the check below, so
    // such a run is not hidden by a later lucky seed. The level must not be null.
    void expectAWin(LevelCfg* level) {
        PlayResult result;
        std::uint32_t seed = 0;
        do {
            result = playLevel(session, level, {.seed = ++seed});
        } while (result.outcome == Outcome::Lost && seed < kMostTries);
        // The seed is the one of the last run played, which is enough to replay a failure.
        SCOPED_TRACE(format("level %d, seed %u", level->getLevelID(), seed));
        EXPECT_EQ(result.outcome, Outcome::Won) << describe(result);
        EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{});
    }

    Session session;
};

class LevelPackage : public Levels, public testing::WithParamInterface<int> {};

// Each package is a parameter of its own, so gtest can list, filter and report it separately.
TEST_P(LevelPackage, IsWonByTheBot) {
    const int last = std::min(GetParam() * kGameLevelNumPerBinFile, kGameTotalLevelNum);
    // Levels count from 1. At 10 per file, package 3 starts at 21 and ends at 30, or at 25 if
    // there are no more. The stride starts afresh in every package, so a sampled build still plays
    // the first level of each.
    for (int number = (GetParam() - 1) * kGameLevelNumPerBinFile + 1; number <= last; number += kEvery) {
        ASSERT_TRUE(levelOf(number)) << "level " << number;
        expectAWin(levelOf(number));
    }
}

// `Range` leaves out its end, hence the `+ 1`.
INSTANTIATE_TEST_SUITE_P(Each, LevelPackage, testing::Range(1, kPackages + 1), testing::PrintToStringParamName());

TEST_F(Levels, PlanBHasAFewOfItsOwnWhichAreWonToo) {
    int variants = 0;
    for (int number = 1; number <= 250; ++number) {
        // The pass before may have left plan B chosen, and `usual` has to come from plan A.
        choosePlan(ABTestLevel::PlanA);
        const LevelCfg* usual = levelOf(number);
        choosePlan(ABTestLevel::PlanB);
        // Compares addresses, not contents: a level counts as plan B's own only if the lookup
        // gives a different object under that plan.
        if (levelOf(number) == usual) continue;
        ++variants;
        expectAWin(levelOf(number));
    }
    // Without this the test would pass without playing anything if plan B gave the same levels as
    // plan A.
    EXPECT_GE(variants, 3);
}

/// Names all that a level holds or asks for.
std::set<std::string> contentsOf(const LevelCfg& level) {
    std::set<std::string> names;
    const auto name = [&](const char* family, auto value) {
        // The family is part of the name, so "topic 3" and "kind 3" stay apart, while repeats
        // within a family collapse in the set.
        names.insert(format("%s %d", family, static_cast<int>(value)));
    };
    for (const Topic topic : topicsOf(level)) name("topic", topic);
    // The player makes these on any board.
    for (const Topic topic : {Topic::Stripes, Topic::Missiles, Topic::Bombs, Topic::SameColor}) name("topic", topic);
    for (const auto& guest : level.getRoleCfgs()) {
        name("guest", guest->getRoleType());
        name("target", guest->getTargetItemCfg()->getCollectType());
    }
    for (const PageView& page : pagesOf(level)) {
        for (const ElementCfg* element : page.elements) name("kind", element->getElementType());
    }
    return names;
}

TEST_F(Levels, EverythingKeepsComingBackOnceItIsTaught) {
    constexpr int kLongestAbsence = 120;
    std::map<std::string, int> lastSeen;
    for (int number = 1; number <= kGameTotalLevelNum; ++number) {
        ASSERT_TRUE(levelOf(number)) << "level " << number;
        for (const std::string& name : contentsOf(*levelOf(number))) lastSeen[name] = number;
        // The gap grows by one with each level, so testing for exactly 120 reports an absence once
        // instead of at every later level. Something last seen at level 40 fails at level 160
        // only. What the level holds was entered just before and has a gap of 0.
        for (const auto& [name, last] : lastSeen)
            EXPECT_NE(number - last, kLongestAbsence) << name << " after " << last;
    }
    const auto countOf = [&](const char* family) {
        return std::ranges::count_if(lastSeen, [family](const auto& seen) { return seen.first.starts_with(family); });
    };
    // Entries are never removed from `lastSeen`, so these totals cover the whole game. The topic
    // count relies on the enumerators running from 0 to `TurnedGravity` without gaps. The exact
    // numbers also catch content that is added or that no level uses any more.
    EXPECT_EQ(countOf("topic"), static_cast<int>(Topic::TurnedGravity) + 1);
    EXPECT_EQ(countOf("kind"), 40);
    EXPECT_EQ(countOf("target"), 27);
    EXPECT_EQ(countOf("guest"), 11);
}

}  // namespace
}  // namespace gametool
