/*
 * Feeds small drawn levels to checkLevel and expects each planted mistake to be named in its
 * report. In the LevelCheck fixture, problemsOf turns a LevelDrawing into a record, writes it as
 * JSON, can edit that text and parses it again, so the check works on a parsed dictionary. The
 * report comes back as one string, in which expectProblem looks for a fragment. Before a table of
 * mistakes is gone through, a sound level must give an empty report, or a fragment could stem from
 * the level itself. One separate test runs the registered check over the game's own assets.
 */
#include <gtest/gtest.h>

#include "engine/core/Text.h"
#include "tests/support/game/DrawnLevel.h"
#include "tools/gametool/SourceAssets.h"
#include "tools/gametool/check/LevelChecks.h"
#include "tools/gametool/levels/Syllabus.h"
#include "vantrel2d/value/VLJson.h"

namespace gametool {
namespace {

using namespace game;
using enum TargetCollectType;

// The number matters to the check: the sound level below passes as 1559, while the same level as
// 1560 would have to have difficulty 3, and a number below the one that teaches a topic may not
// use it.
constexpr int kLateLevel = 1559;

// Builds a level of one page with one guest. The default gives the page five colours, which some
// pieces need, as the case with only four colours shows.
LevelDrawing levelWith(const std::string& board, const std::string& colors = "RYBGP") {
    return {.pages = {{.board = board, .colors = colors}}, .guests = {{RedCandy, 20}}, .id = kLateLevel};
}

class LevelCheck : public ConfiguredTest {
protected:
    /// The problems of a level, after one text in its record has been replaced.
    static std::string problemsOf(const LevelDrawing& level, const char* right = "{", const char* wrong = "{") {
        // Both defaults are "{", so without further arguments the text stays as it is. Otherwise
        // every match in the whole record is replaced, not just the first, so the text to replace
        // must be long enough to hit only what is meant.
        const std::string record = replaceAll(VLJson::writeJson(levelRecord(level))->getCString(), right, wrong);
        std::vector<std::string> problems;
        checkLevel(level.id, VLJson::parseJson(record)->dictionaryValue(), Findings(problems));
        std::string text;
        // Each problem ends with a line break, so a level without problems gives exactly "", which
        // the tests compare with.
        for (const std::string& problem : problems) text += problem + "\n";
        return text;
    }

    // Passes when the fragment stands anywhere in the report, so a mistake may raise other
    // problems too. On failure the whole report is printed.
    static void expectProblem(const std::string& problems, const char* reason) {
        EXPECT_NE(problems.find(reason), std::string::npos) << "no \"" << reason << "\" in:\n" << problems;
    }
};

TEST(LevelChecks, TheGamesOwnLevelsPass) {
    // The check is found by its function, and its registered name is then handed to runChecks, so
    // that only this one runs.
    const auto found = std::ranges::find(checks(), &checkLevels, &Check::run);
    EXPECT_EQ(runChecks(kSourceAssets, {found->name}), std::vector<std::string>());
}

TEST_F(LevelCheck, NamesWhatIsWrongWithABoard) {
    // Each pair is a board and a fragment of the problem it must raise. A slash starts a new row,
    // a space separates cells and a plus joins what shares a cell. Places in the reports mix two
    // ways of counting: in "l.1.h.d[1] column 0" the page counts from 1, but row and column count
    // from 0, so the code "i53", first in the second row, is at row 1, column 0.
    const std::pair<const char*, const char*> mistakes[] = {
        {"t:3+? t:3+?", "has no entry tile"},
        {"? ? / t:i53+? ?", "l.1.h.d[1] column 0: \"i53\" is no tile code"},
        {"? t:er01ec013+? / ? t:xr00xc013+?", "have a ring"},
        // Pieces slide from under the portal's far end back into it.
        {"t:er02ec013+? # ? / ? ? ? / ? t:xr00xc003+? ?", "have a ring"},
        {"? ? / t:xr00xc013+? ?", "its portal has no other end"},
        {"? ? / t:ct13+? t:ct13+?", "its belt is not closed"},
        {"? ? / t:ct13+?+~ t:ct33+?", "has jam on a belt"},
        {"? ? / t:ct13+c123r0v0b321 t:ct33", "a belt cannot carry"},
        {"41 ?", "no drink exit"},
        {"l610 ?", "must be 1 to 5"},
        {"l437 . / . .", "must be 1 to 3"},
        {"l137 . / . #", "must lie on tiles"},
        {"l3101 ?", "a lock or wrapper has level 1 or 2"},
        {"?+r1b020 ?", "1 to 9"},
        {"c124r0v0b321 .", "its bulbs must have the page's colours"},
        {"c1231r0v0b421 . .", "3 or 5 bulbs"},
        {"c1h1014 ?", "one of the page's colours"},
        {"n00t0125 ?", "must be 1 to 99"},
        {"?+1326 ?+1326 ?+2126", "a member below level 3"},
        {"0001|34 17", "cannot be laced to 0,1"},
        {"0002|34 ? ?", "cannot be laced to 0,2"},
        {"0001|l110 l110", "mutual and adjacent"},
        {"0000|0002|e011 ? e111", "unbroken"},
        {"0000|0001|0002|e011 d131 e111", "indestructible"},
        {"? 0001|0101|0201|e011 ? / 0100|0101|0102|e011 ? e111 / ? e111 ?", "crosses another"},
        {"38 ? ? r", "three free candies"},
        {"?+L02l03c2t408 ? ?", "two of equal length"},
        {"l140 ?", "cannot be locked or wrapped"},
        {"l1301|l209 . / . .", "\"l1301|l209\" is not written as the game writes it, \"l1301|l109\""},
        {"?+010104 ?", "must lie under ice"},
        {"?+010704 ?", "\"010704\": its shape must be 1 to 3"},
        {"e716 ?", "\"e716\": its kind of special must be 1 to 5"},
        {"e2101 ?", "\"e2101\": its effect must be 0 to 1"},
        {"d5l128 ?", "\"d5l128\": its direction must be 1 to 4"},
        {"005|00106 ?", "\"005|00106\" holds \"005\", which is no piece"},
        {"e8001|00106 ?", "\"e8001|00106\" holds \"e8001\": its effect must be 0 to 1"},
    };
    // The plain board must pass first, which shows that the problems below come from the pieces
    // drawn on it.
    EXPECT_EQ(problemsOf(levelWith("? ? / ? ?")), "");
    for (const auto& [board, reason] : mistakes) expectProblem(problemsOf(levelWith(board)), reason);
    expectProblem(problemsOf(levelWith("17 ?", "RYBG")), "needs all five colours");
    // The two letters in "RY" are what the report counts as 2, one below the lowest number
    // allowed.
    expectProblem(problemsOf(levelWith("? ?", "RY")), "l.1.f: must be a whole number from 3 to 6, not 2");
}

TEST_F(LevelCheck, NamesWhatIsWrongWithOrdersAndPages) {
    using Change = void (*)(LevelDrawing&);
    // Each change is a lambda without captures, so it converts to a plain function pointer. One
    // change can raise several problems: the doubled page appears twice here, once for the shared
    // position and once for page 1, which can never be left.
    const std::pair<Change, const char*> mistakes[] = {
        {[](LevelDrawing& level) { level.guestsAtOnce = 3; }, "c: must be a whole number from 1 to 2, not 3"},
        {[](LevelDrawing& level) { level.guests[0].role = RoleType::LionFamily; }, "a family must come first"},
        {[](LevelDrawing& level) { level.guests[0].finish = TargetFinishType::NoneLeft; }, "finish type 1"},
        {[](LevelDrawing& level) { level.guests[0].fromCheckpoint = 1; },
         "k[0].d.b: must be a whole number from 0 to 0, not 1"},
        {[](LevelDrawing& level) {
             // Four kinds are one more than the three allowed.
             level.guests = {{RedCandy}, {BlueCandy}, {GreenCandy}, {Butter, 10}};
         },
         "three kinds"},
        {[](LevelDrawing& level) {
             // The sound board gives 1 chocolate, 10 butter and 16 maltose. Asking for 2, 9 and 15
             // misses these counts by one, above and below, so an order must match the board
             // exactly in both directions.
             level.guests = {{Chocolate, 2}};
         },
         "asks for 2 of target 3, but gives 1"},
        {[](LevelDrawing& level) {
             level.guests = {{Butter, 9}};
         },
         "asks for 9 of target 9, but gives 10"},
        {[](LevelDrawing& level) {
             level.guests = {{Maltose, 15}};
         },
         "asks for 15 of target 22, but gives 16"},
        {[](LevelDrawing& level) { level.stars = {}; }, "g.h: must be a whole number from 1 to 9999999, not 0"},
        {[](LevelDrawing& level) {
             // Two equal scores in a row already count as not rising.
             level.stars = {100, 100, 200};
         },
         "g: the star scores must rise"},
        {[](LevelDrawing& level) { level.moves = 46; }, "12 to 45 moves"},
        {[](LevelDrawing& level) { level.id = 1560; }, "must have difficulty 3"},
        {[](LevelDrawing& level) { level.id = taughtAt(Topic::Matcha) - 2; }, "has matcha, which level"},
        {[](LevelDrawing& level) { level.pages[0].position = GamePagePos::Left; }, "must have position 4"},
        {[](LevelDrawing& level) { level.pages.push_back(level.pages[0]); }, "page 2: shares its position"},
        {[](LevelDrawing& level) { level.pages.push_back(level.pages[0]); }, "page 1: checkpoint 0: can never be left"},
        {[](LevelDrawing& level) { level.pages[0].checkpoints[0].leave = ConditionType::GuestLeft; }, "condition 0"},
        {[](LevelDrawing& level) {
             level.pages[0].checkpoints = {{{}, ConditionType::NoIceStickLeft}, {}};
         },
         "needs layer 3"},
        {[](LevelDrawing& level) {
             level.pages[0].refill = {.chances = {{SpecialRepairType::Nut, 10, 0}}};
         },
         "refill kind 2"},
    };
    // Holds just enough pieces for the orders above to be counted against. A change to this board
    // also changes the amounts that those reasons quote.
    const LevelDrawing sound = levelWith("?+13 136 l132 . / C ? . .");
    EXPECT_EQ(problemsOf(sound), "");
    for (const auto& [change, reason] : mistakes) {
        // A fresh copy for each change keeps the mistakes from adding up.
        LevelDrawing level = sound;
        change(level);
        expectProblem(problemsOf(level), reason);
    }
    // From here on the mistakes are made in the JSON text itself. The patterns rely on the order
    // of the keys and on there being no spaces; if one no longer matched, the record would stay
    // sound and the expectation would fail.
    expectProblem(problemsOf(sound, "\"m\":2", "\"m\":10"), "l.1.m: must be a whole number from 1 to 9, not 10");
    // The comma goes with the key, so that the rest is still valid JSON.
    expectProblem(problemsOf(sound, "\"m\":2,", ""), "l.1.m: must be there");
    // Page 1 ends the chain with "b" as 0. With 1 it names itself, and so the chain runs in a
    // circle.
    expectProblem(problemsOf(sound, "\"a\":1,\"b\":0", "\"a\":1,\"b\":1"), "the chain of pages never ends");
    expectProblem(problemsOf(sound, "\"a\":1,\"b\":0", "\"a\":1,\"b\":7"),
                  "l.1.b: names page 7, which the level lacks");
}

}  // namespace
}  // namespace gametool
