/*
 * Builds a tiny project in a temporary folder and checks its texts with checkTexts. SetUp writes
 * the same small table for every language of the game, which must pass as it is. The tests then
 * overwrite the table of one or two languages, or add a source file that asks for texts, and
 * compare the problems found. Since each test has its own folder, nothing carries over between
 * them.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "game/app/Languages.h"
#include "tools/gametool/check/TextChecks.h"

namespace gametool {
namespace {

using namespace engine;

// Only the inside of a JSON object: setTexts adds the braces, so further entries can be appended.
constexpr const char* kTexts = R"("WinAlert-add": "Add {0}", "Guide": "#16# more", "WinAlert-tip1": "Up to xxxx")";
// Starts with a comma because it is appended to the texts above.
constexpr const char* kLevelText = R"(, "FailAlert-level2": "Level")";

/// A project with one small table, complete in every language.
class TextChecks : public testing::Test {
protected:
    void SetUp() override {
        for (const auto language : game::gameLanguages()) {
            setTexts(vantrel2d::VLLanguageManager::getLanguageCode(language), std::string(kTexts) + kLevelText);
        }
    }

    void write(const std::string& file, const std::string& text) const {
        files::createFolders(files::folderOf(project.path() + file));
        ASSERT_TRUE(files::write(project.path() + file, text));
    }
    void setTexts(const std::string& language, const std::string& texts) const {
        write("assets/text/Sample/" + language + ".json", "{" + texts + "}");
    }
    // Passes the assets folder, yet problems are also expected from the game folder beside it, so
    // the layout of the project matters.
    std::vector<std::string> problems() const {
        return runChecks(project.path() + "assets", {std::ranges::find(checks(), &checkTexts, &Check::run)->name});
    }

    TemporaryFolder project;
};

TEST_F(TextChecks, EachMistakeInATranslationIsNamedWithItsFileAndKey) {
    struct Mistake {
        const char *right, *wrong, *reason;
    };
    // An emptied text counts as missing, just like a removed key. Marks are counted one by one:
    // with "{1}" in place of "{0}", the translation has 0 of "{0}". The last case drops the commas
    // between entries, which makes the JSON unreadable.
    const Mistake mistakes[] = {
        {R"("Guide": "#16# more",)", "", "Guide: is missing"},
        {"Add {0}", "", "WinAlert-add: is missing"},
        {R"("Guide")", R"("Gide": "?", "Guide")", "Gide: is no key"},
        {"{0}", "{1}", "WinAlert-add: has 0 of \"{0}\""},
        {"xxxx", "xxx", "WinAlert-tip1: has 0 of \"xxxx\""},
        {"16", "sixteen", "Guide: has 0 of \"16\""},
        {"16#", "16", "Guide: has a # without"},
        {"more", "\\u0B95", "Guide: missing glyph U+0B95"},
        {"\",", "\"", "is missing or unreadable"},
    };
    ASSERT_EQ(problems(), std::vector<std::string>());
    for (const auto& [right, wrong, reason] : mistakes) {
        // Replaces the whole table for Th, so the mistake of the round before is gone.
        setTexts("Th", replaceAll(kTexts, right, wrong));
        const auto found = problems();
        ASSERT_FALSE(found.empty()) << reason;
        EXPECT_TRUE(found.front().starts_with(format("text/Sample/Th.json: %s", reason))) << found.front();
    }
}

// Both languages lose the same key, but only Zht is reported: De may do without it.
TEST_F(TextChecks, AKeyOfSomeLanguagesIsMissedOnlyInThese) {
    setTexts("De", kTexts);
    setTexts("Zht", kTexts);
    EXPECT_EQ(problems(), std::vector<std::string>{"text/Sample/Zht.json: FailAlert-level2: is missing"});
}

TEST_F(TextChecks, KeysThatTheCodeNamesMustExist) {
    // Two of the calls build their key with a format. "WinAlert-tip%d" is fine because
    // "WinAlert-tip1" exists, while "WinAlert-star%d" matches no key. "WinAlert-ad" is only the
    // start of a key, which is not enough, and the sprite's path is not taken for a text.
    write("game/WinAlert.cpp", R"code(
        addLabel("WinAlert-add"); addLabel(format("WinAlert-tip%d", 1)); addSprite("WinAlert/star.png");
        addLabel("WinAlert-ad"); addLabel(format("WinAlert-star%d", 1)); uiText("Guide"); uiText("Help");)code");
    const auto unknown = [](const char* key) {
        return format("game/WinAlert.cpp: asks for the text %s, which no table has", key);
    };
    // The problems are expected in the order in which the calls stand in the source.
    EXPECT_EQ(problems(), (std::vector{unknown("WinAlert-ad"), unknown("WinAlert-star%d"), unknown("Help")}));
}

}  // namespace
}  // namespace gametool
