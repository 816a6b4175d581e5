/*
 * Checks the tutorials both as data and in play. The TutorialChecks fixture copies the needed
 * sources to a temporary folder, where one test writes a set of broken tutorials and looks for
 * each in the report of checkTutorials. The remaining tests use the real configuration through a
 * Session: they compare the levels with the syllabus, measure on several screen sizes whether the
 * speech covers a lit cell, and play the tutorials with boosters chosen beforehand. The syllabus
 * drives these loops, so a new lesson there is covered without a change here.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "game/board/GameController.h"
#include "game/config/ConfigFiles.h"
#include "game/config/DataConfig.h"
#include "game/config/GuideCfg.h"
#include "game/data/level/GameData.h"
#include "game/level/GameLayer.h"
#include "game/level/GuideLayer.h"
#include "tools/gametool/SourceAssets.h"
#include "tools/gametool/bot/Bot.h"
#include "tools/gametool/check/TutorialChecks.h"
#include "tools/gametool/levels/Syllabus.h"
#include "tools/gametool/session/LevelRun.h"
#include "tools/gametool/tutorials/Tutorial.h"

namespace gametool {
namespace {

/// A copy of the sources that the tutorials' check reads, to make mistakes in.
class TutorialChecks : public ::testing::Test {
protected:
    // Without options, std::filesystem::copy takes the files directly in a folder but not those in
    // its subfolders. So the levels are copied one by one, and only those of the syllabus.
    TutorialChecks() {
        files::createFolders(sources.path() + "ConfigDev/Levels");
        std::filesystem::copy(std::string(kSourceAssets) + "Config", sources.path() + "Config");
        std::filesystem::copy(std::string(kSourceAssets) + "ConfigDev", sources.path() + "ConfigDev");
        copy(configfiles::kProductsSource);
        for (const SyllabusEntry& lesson : syllabus()) copy(configfiles::levelSource(lesson.level));
    }

    void copy(const std::string& file) { write(file, *files::read(kSourceAssets + file)); }
    void write(const std::string& file, const std::string& text) {
        files::createFolders(files::folderOf(sources.path() + file));
        std::ofstream(sources.path() + file) << text;
    }

    std::string problems() const {
        // Naming the function is what links its file, and so its registration, into this program.
        const auto check = std::ranges::find(checks(), &checkTutorials, &Check::run);
        std::string lines;
        for (const std::string& problem : runChecks(sources.path(), {check->name})) lines += problem + "\n";
        return lines;
    }

    const TemporaryFolder sources;
};

TEST_F(TutorialChecks, TheGamesOwnTutorialsPass) { EXPECT_EQ(problems(), ""); }

TEST_F(TutorialChecks, EachMistakeIsNamedWithItsTutorial) {
    // Turns cells in short notation into the "row,column" strings used in the table of tutorials.
    const auto cells = [](std::string_view text) {
        ValueVector texts;
        for (const Cell cell : readCells(text)) texts.emplace_back(format("%d,%d", cell.row, cell.col));
        return texts;
    };
    // Makes a list that holds a single group of lit cells.
    const auto groups = [&](std::string_view text) { return ValueVector(1, cells(text)); };
    // Each entry is the only step of the tutorial with that number. Tutorial 1 lights the cells it
    // wants swapped but gets stuck in play; tutorial 2 names two cells and lights none. In
    // tutorial 4 the cells 22 to 24, 32, 34 and 42 to 44 form a ring round 33, which is the hole.
    const struct {
        int guide;
        ValueMap step;
        const char* reason;
    } mistakes[] = {
        {1, {{"t", 1}, {"sc", cells("10 20")}, {"lps", groups("10 20")}}, "on level 1 with seed 1: stuck"},
        {2, {{"t", 1}, {"sc", cells("42 52")}}, "step 1: a swap needs one or two cells, which are lit"},
        {3, {{"t", 4}}, "step 1: the type must be 0 to 3"},
        {4, {{"lps", groups("22-24 32 34 42-44")}}, "step 1: a lit group is empty or has a hole"},
        {5, {{"tk", "Guide-nothing"}}, "step 1: there is no text"},
        {6, {{"tk", "Guide-order"}}, "step 1: \"16\" becomes the number of jellies"},
        {7, {{"t", 2}}, "step 1: names no booster"},
        {8, {{"tk", "Guide-unpaired"}}, "step 1: its text has an unpaired"},
        {10, {{"t", 2}, {"bid", 1}}, "step 1: the dialog cannot end"},
    };
    ValueMap table = plist::readMap(sources.path() + configfiles::kGuides);
    // The step is taken by copy, because the list is const and the step gets a text here.
    for (auto [guide, step, reason] : mistakes) {
        // Does nothing when the step already has a "tk", so the cases about texts keep their own.
        // The others get a text that exists, which keeps a missing text from being their problem.
        step.emplace("tk", "Guide-swap");
        // Replaces the whole tutorial with one step. All mistakes go into the same table, so the
        // check, which also plays levels, runs only once.
        table[std::to_string(guide)] = ValueMap{{"ID", guide}, {"Steps", ValueVector(1, step)}};
    }
    write(configfiles::kGuides, plist::toText(table));
    constexpr char kTexts[] = "Text/GuideText/GuideText-En.plist";
    ValueMap texts = plist::readMap(kTexts);
    // A single # without a partner is what makes the text unpaired.
    texts["Guide-unpaired"] = "A #mark";
    write(kTexts, plist::toText(texts));
    // Level 21 gets the contents of level 16, so that its file differs from what the check
    // expects.
    write(configfiles::levelSource(21), *files::read(kSourceAssets + configfiles::levelSource(16)));

    const std::string found = problems();
    for (const auto& [guide, step, reason] : mistakes) {
        EXPECT_NE(found.find(format("tutorial %d: %s", guide, reason)), found.npos) << reason << " in\n" << found;
    }
    EXPECT_NE(found.find("Guide.plist: differs"), found.npos);
    EXPECT_NE(found.find("Level_21.json: differs"), found.npos);
}

TEST(Tutorials, EachLevelHoldsWhatTheSyllabusSaysItTeaches) {
    Session session;
    session.start();
    const std::vector<Tutorial> tutorials = allTutorials();
    // Compares the two lists by level alone, in order and in length. A tutorial without a lesson,
    // or a lesson without a tutorial, ends the test here.
    ASSERT_TRUE(std::ranges::equal(tutorials, syllabus(), {}, &Tutorial::level, &SyllabusEntry::level));
    for (const auto& [level, teaches] : syllabus()) {
        const std::set<Topic> held = topicsOf(*DataConfig::shareInstance()->getLevelCfg(level));
        // The comparison relies on the order of Topic: everything up to SameColor is excused from
        // being on the board. A topic inserted before it would no longer be tested.
        for (const Topic topic : teaches) {
            // The player makes the special candies.
            EXPECT_TRUE(topic <= Topic::SameColor || held.contains(topic)) << level << ": " << nameOf(topic);
        }
    }
}

TEST(Tutorials, TheSpeechNeverCoversALitCell) {
    for (const Size screen : {Size(720, 1280), Size(1080, 2340), Size(1200, 1800), Size(1536, 2048)}) {
        // The screen size is fixed when a session is made, so each size gets its own.
        Session session({.frame = screen});
        session.start();
        for (const SyllabusEntry& lesson : syllabus()) {
            // Runs before each step of the tutorial, with an index that counts from 0; the message
            // adds 1.
            const auto look = [&](int index) {
                session.wait(0.5);
                const Rect speech = session.waitFor("speech")->getBoundingBox();
                // The picture has some clear space round it, and the edge of a cell may go under its rim.
                const float side = 0.6f * (cellPoint({0, 1}).x - cellPoint({0, 0}).x);
                const GuideStepCfg* step = rules().getCurrentGamelayer()->getGuideLayer()->getCurrentStep();
                for (const TilePosList& group : step->getAllLightPosArray()) {
                    const auto isCovered = [&](const TilePos* pos) {
                        return speech.intersects(Rect::around(cellPoint(pos->getCell()), {side, side}));
                    };
                    EXPECT_FALSE(std::ranges::any_of(group, isCovered))
                        << "level " << lesson.level << ", step " << index + 1 << ", width " << screen.width;
                }
            };
            playLevel(session, DataConfig::shareInstance()->getLevelCfg(lesson.level),
                      {.stopAfterMoves = 0, .beforeTutorialStep = look});
        }
    }
}

TEST(Tutorials, BoostersChosenBeforeTheLevelUpsetNoStep) {
    Session session;
    for (const SyllabusEntry& lesson : syllabus()) {
        // Levels up to kLastGentleLevel are left out.
        if (lesson.level <= kLastGentleLevel) continue;
        for (int attempt = 0; attempt < 4; ++attempt) {
            // The boosters are selected in the run's data as the level is opened, before any step
            // of the tutorial is played.
            openLevel(session, lesson.level, [](GameData& run) {
                for (const BoostID booster : {BoostID::RandomSpecials, BoostID::SuperCake, BoostID::DoubleMissile}) {
                    run.selectBooster(booster, false);
                }
            });
            const PlayResult result = playOnScreen(session, {.stopAfterMoves = 0});
            // Unfinished is the wanted result: play stops once the tutorial is through, with the
            // level neither won nor lost. Any other outcome fails, and its description is printed.
            EXPECT_EQ(result.outcome, Outcome::Unfinished) << "level " << lesson.level << ": " << describe(result);
            // Leaves the level, since the same session opens the next one.
            rules().getCurrentGamelayer()->exitGame(false);
        }
    }
}

}  // namespace
}  // namespace gametool
