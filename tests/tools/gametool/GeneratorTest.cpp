/*
 * Checks how levels are made, from the syllabus through the shapes and composed designs to the
 * calibrated move limit. Boards and designs are turned into level records and handed to the same
 * checks, which add their complaints to a list that must stay empty. Calibration is then tested by
 * letting the bot play the finished level in the fixture's session.
 */
#include <gtest/gtest.h>

#include "game/config/ConfigConstants.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UserData.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/check/LevelChecks.h"
#include "tools/gametool/generator/Composer.h"
#include "tools/gametool/levels/Calibrator.h"
#include "tools/gametool/levels/PageView.h"

namespace gametool {
namespace {

class LevelMaking : public testing::Test {
protected:
    void SetUp() override { session.start(); }

    Session session;
};

TEST_F(LevelMaking, TheSyllabusHasTheLevelsThatCarryATutorialAndNoneOfThemIsHard) {
    std::map<LevelDifficulty, int> counts;
    for (int level = 1; level <= kGameTotalLevelNum; ++level) {
        EXPECT_EQ(isLesson(level), DataManager::currentUser()->shouldGuideLevel(level) != GuideID::None) << level;
        ++counts[difficultyOf(level)];
        // Past this line the level is harder than normal: it may not be a lesson, and the next
        // must be normal, so two such levels never stand side by side.
        if (difficultyOf(level) == LevelDifficulty::Normal) continue;
        EXPECT_FALSE(isLesson(level)) << level;
        EXPECT_EQ(difficultyOf(level + 1), LevelDifficulty::Normal) << level;
    }
    EXPECT_NEAR(counts[LevelDifficulty::Hard], kGameTotalLevelNum / 7, 10);
    EXPECT_NEAR(counts[LevelDifficulty::Hell], kGameTotalLevelNum / 20, 3);
}

TEST_F(LevelMaking, EveryShapeOfThePatternBookIsASoundFloor) {
    for (const std::span shapes : {plainShapes(), portalShapes(), windingShapes()}) {
        for (const Shape& shape : shapes) {
            Dice dice{1};
            const Stage stage(unfold(shape), dice);
            std::string board;
            // Tokens can be longer than one character, so a space follows each cell and a line
            // break each row; "#" fills the places that the stage lacks.
            for (int row = 0; row < stage.rows; ++row, board += "\n") {
                for (int col = 0; col < stage.cols; ++col)
                    board += stage.has({row, col}) ? stage.tokenAt({row, col}) + " " : "# ";
            }
            std::vector<std::string> problems;
            checkTiles(pagesOf(*drawLevel({.pages = {{.board = board, .topEntries = false}}}))[0], Findings(problems));
            EXPECT_EQ(problems, std::vector<std::string>{}) << shape.rows;
        }
    }
}

TEST_F(LevelMaking, DesignsRepeatAndKeepToTheRulesAtAnyEffort) {
    int designs = 0;
    for (int level = 7; level <= kGameTotalLevelNum; level += 20) {
        const Brief brief = briefOf(level);
        EXPECT_TRUE(brief.countMechanics() >= 2 && brief.countMechanics() <= 4) << level << ": " << brief.describe();
        for (const float effort : {0.5f, 1.2f, 2.4f}) {
            try {
                const LevelDrawing design = compose(brief, 0, effort);
                std::vector<std::string> problems;
                checkLevel(level, levelRecord(design), Findings(problems));
                EXPECT_EQ(problems, std::vector<std::string>{}) << level << ": " << brief.describe();
                // The second design starts from a fresh brief, so both the brief and the composing
                // must repeat. Comparing the JSON covers everything that is written to the level.
                EXPECT_EQ(levelJson(design), levelJson(compose(briefOf(level), 0, effort)));
                ++designs;
            } catch (const Misfit&) {
                continue;
            }
        }
    }
    EXPECT_GT(designs, 120);
}

TEST_F(LevelMaking, CalibrationFindsALimitInTheBandOrSaysWhyNot) {
    constexpr int kHardLevel = 25;
    const auto wanting = [](int count) {
        // Only the number of red candies varies, on a floor of 6 rows by 7 filler cells, so it
        // alone sets how hard the level is.
        return LevelDrawing{.pages = {{.board = "_______/_______/_______/_______/_______/_______"}},
                            .guests = {{TargetCollectType::RedCandy, count}},
                            .id = kHardLevel};
    };
    const auto calibrated = [&](int count) {
        return calibrate(session, kHardLevel, RefPtr(levelRecord(wanting(count))), {.runs = 30});
    };
    EXPECT_EQ(calibrated(6).verdict, Calibration::Verdict::TooEasy);
    EXPECT_EQ(calibrated(900).verdict, Calibration::Verdict::TooHard);

    const Calibration found = calibrated(70);
    ASSERT_TRUE(found.fits()) << describe(found);
    const RefPtr record(levelRecord(wanting(70)));
    // The calibration must be written into the record before the LevelCfg is made from it, since
    // the bot plays the LevelCfg.
    applyCalibration(found, kHardLevel, record);
    const RefPtr level(make<LevelCfg>(kHardLevel, record.get()));
    std::array<int, 4> byStars{};
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const PlayResult result = playLevel(session, level, {.seed = seed});
        // Slot 0 counts losses, and slots 1 to 3 count wins by their stars.
        ++byStars[result.outcome == Outcome::Won ? result.stars : 0];
    }
    // The share of wins may miss the band by 0.1. With 9 of 30 lost it is 1 - 9 / 30.0 = 0.7; the
    // 30.0 keeps the division from being cut to a whole number.
    EXPECT_TRUE(winBandOf(kHardLevel).holds(1 - byStars[0] / 30.0, 0.1)) << byStars[0] << " lost";
    EXPECT_GT(byStars[3], 0);
    // Three stars must be within reach, yet rarer than two.
    EXPECT_GT(byStars[2], byStars[3]);
}

}  // namespace
}  // namespace gametool
