/*
 * Plants one mistake at a time in a copy of the game's tables and expects checkTables to name it
 * first, together with its file. The copy lives in a temporary folder and starts out complete,
 * with the files that the mistakes touch. Each round overwrites one file with the changed text,
 * runs the check and puts the file back, so the rounds don't affect each other. A separate test
 * requires the real tables to pass.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "game/config/ConfigFiles.h"
#include "tools/gametool/SourceAssets.h"
#include "tools/gametool/check/TableChecks.h"

namespace gametool {
namespace {

using namespace engine;
using namespace game::configfiles;

// Runs only the tables' check, on the asset folder given, which may be the real one or a copy.
std::vector<std::string> problemsIn(const std::string& sources) {
    // Naming the function is what links its file, and so its registration, into this program.
    const auto found = std::ranges::find(checks(), &checkTables, &Check::run);
    return runChecks(sources, {found->name});
}

TEST(TableChecks, TheGamesOwnTablesPass) { EXPECT_EQ(problemsIn(kSourceAssets), std::vector<std::string>()); }

TEST(TableChecks, EachMistakeIsNamedWithItsFile) {
    struct Mistake {
        const char *file, *right, *wrong, *reason;
    };
    // The second text must occur in the source file, or nothing is changed and the round finds no
    // problem. "MissileMissle" is the spelling that the check demands, so even a tidier one is
    // reported.
    const Mistake mistakes[] = {
        {kProductsSource, "$ 4.99", "$4.99", "product 101: DefaultPrice"},
        {kProductsSource, "$ 24.99", "$ 2.99", "product 203: must cost more"},
        {kProductsSource, ">21600<", ">21000<", "product 202: unlimited lives must be whole hours"},
        {kProductsSource, ">400<", ">401<", "product 400 is missing"},
        {kScoreSource, "MissileMissle", "MissileMissile", "MissileMissle"},
        {kScoreSource, "combo_4", "combo4", "ComboTimes/combo_4"},
        {kBoostersSource, ">12<", ">13<", "booster 4: must unlock at 12"},
        {kDailyBonusSource, "Booster_4", "Booster_5", "ladder 1: day 5: Booster_5 cannot"},
        {kMonthlyBonusSource, "22", "21", "the boxes must be on days"},
        {kMonthlyBonusSource, "\"Coins\": 600, ", "", "day 15: must have 2, 4 or 5"},
        {kRouletteSource, ">Lives<", ">Life<", "slot 4: Life cannot"},
        {kRouletteSource, ">Booster_1<", ">Booster_3<", "slot 6 must give Booster_1"},
        {kPlayOnSource, "<string>500</string>", "<integer>500</integer>", "coin offer 1: cost must be a string"},
        {kCareerSource, "<integer>26</integer>", "<string>26</string>", "building 1 must list"},
    };
    const TemporaryFolder sources;
    // Reads from the real assets every time, never from the copy, so an earlier change cannot
    // linger.
    const auto copy = [&](const char* file, const char* right, const char* wrong) {
        files::createFolders(files::folderOf(sources.path() + file));
        const std::string text = *files::read(std::string(kSourceAssets) + file);
        // The stream is a temporary that closes at the end of the statement, so the file is fully
        // written before the check reads it.
        std::ofstream(sources.path() + file) << replaceAll(text, right, wrong);
    };
    // Replacing a text with itself gives a plain copy. Files with several mistakes are simply
    // copied again.
    for (const Mistake& mistake : mistakes) copy(mistake.file, mistake.right, mistake.right);

    for (const auto& [file, right, wrong, reason] : mistakes) {
        copy(file, right, wrong);
        const auto problems = problemsIn(sources.path());
        ASSERT_FALSE(problems.empty()) << wrong;
        // Only the first problem counts, and it must begin with the file's name.
        EXPECT_TRUE(problems.front().starts_with(format("%s: %s", file, reason))) << problems.front();
        copy(file, right, right);
    }
}

}  // namespace
}  // namespace gametool
