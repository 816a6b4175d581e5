/*
 * Reads level records and the codes inside them, then checks getters, written output and scores.
 * JSON text becomes a dictionary through recordOf and goes to a config constructor; createCfgDic
 * leads back, and jsonOf makes both sides comparable. Other tests draw small boards instead and
 * ask the resulting level about its contents. Writing is not a plain copy, since it also fits page
 * sizes and some targets to the board, so several tests read the written record again before
 * checking it.
 */
#include "game/config/LevelCfg.h"
#include "game/config/ScoreCfg.h"
#include "game/config/elements/ElementCfgs.h"
#include "game/data/level/ElementDataCreator.h"
#include "game/data/level/elements/ElementData.h"
#include "tests/game/config/ConfigTest.h"
#include "tests/support/game/DrawnLevel.h"

namespace game {
namespace {

using Levels = ConfigTest;

TEST_F(Levels, TileCodesAreReadInAnyOrderAndWrittenInOne) {
    // The last character is the tile type, so "3x" reads as type 0, as does an empty code.
    // Coordinates take two characters, which lets er-1 hold row -1. Parts may come in any order
    // but are written in a fixed one, and sp1 is left out while sp0 is kept.
    const std::pair<const char*, const char*> cases[] = {{"3", "3"},
                                                         {"i10", "0"},
                                                         {"i1o33", "o3i13"},
                                                         {"sp11", "1"},
                                                         {"sp01", "sp01"},
                                                         {"er-1ec043", "er-1ec043"},
                                                         {"", "0"},
                                                         {"ix3", "3"},
                                                         {"3x", "0"},
                                                         {"er05ec02xr07xc042", "xr07xc04er05ec022"},
                                                         {"tr02tc05vr02vc03ct13", "tr02tc05vr02vc03ct13"}};
    for (const auto& [code, rewritten] : cases) {
        TileCfg tile;
        tile.initWithCode(code);
        EXPECT_EQ(tile.getCfgCode(), rewritten) << code;
    }

    TileCfg tile;
    // The eight coordinates all differ, so a swapped pair would show. The letters map as er/ec to
    // the entrance, xr/xc to the exit, vr/vc to the conveyor entrance and tr/tc to the conveyor
    // exit. The ending "o4i32" means out 4, in 3, type 2.
    tile.initWithCode("tr02tc05vr12vc03ct1xr07xc04er06ec08o4i32");
    EXPECT_EQ(std::tuple(tile.getTileType(), tile.getInDirection(), tile.getOutDirection(), tile.getConveyType()),
              std::tuple(TileType::DrinkExit, Direction::Left, Direction::Right, ConveyType::Right));
    EXPECT_EQ((Cells{{tile.getEnterTileRow(), tile.getEnterTileCol()},
                     {tile.getExitTileRow(), tile.getExitTileCol()},
                     {tile.getEnterConveyTileRow(), tile.getEnterConveyTileCol()},
                     {tile.getExitConveyTileRow(), tile.getExitConveyTileCol()}}),
              (Cells{{6, 8}, {7, 4}, {12, 3}, {2, 5}}));
}

TEST_F(Levels, AbsentKeysGiveZeroOrTheDefault) {
    // The 3 in the role list is no dictionary and is passed over, while the empty dictionary still
    // counts as one role.
    const LevelCfg level(7, recordOf(R"({"g": {"i": "50"}, "k": [3, {}], "l": {"x": {"a": 2, "l": 12, "m": 7, "j": 10,
                                         "k": 8, "n": {"0": {"a": 1}}}}})"));
    EXPECT_EQ(std::tuple(level.getMoves(), level.getMaxGuestSameTime(), level.getStartPage()), std::tuple(0, 0, 1));
    EXPECT_EQ(std::tuple(level.getOneStarScore(), level.getTwoStarScore()), std::tuple(0, 50));
    EXPECT_EQ(level.getRoleCfgs().size(), 1u);
    EXPECT_TRUE(level.getAllTargetItemMap().empty());

    // The page is found by its own number, "a": 2, and not by its key "x". The checkpoint below
    // works the same way: it sits under "0" but is fetched as 1.
    const GamePageCfg* page = level.getGamePageCfg(2);
    EXPECT_EQ(std::tuple(page->getGameAreaCol(), page->getGameAreaRow(), page->getCandyColorNum()),
              std::tuple(8, 7, 6));
    EXPECT_EQ(page->getInitPos(), GamePagePos::Above);
    EXPECT_TRUE(page->getTilesLayerCfg()->getAllTileCfgsDic().empty());
    // The checkpoint has no condition in the record, yet it still hands out a condition object,
    // with GuestLeft as its type.
    EXPECT_EQ(page->getCheckpointCfg(1)->getLeaveConditionCfg()->getConditionType(), ConditionType::GuestLeft);
}

TEST_F(Levels, AFullRecordWritesBackUnchanged) {
    // Empty cells stand as "00" in the element layers and as "0" in the tile rows. Both must be
    // written back, even for a row that holds nothing else, or later cells would move when read
    // again.
    VLDictionary* record = recordOf(R"({
        "a": "25", "b": "1", "c": "2", "d": "3", "e": "2", "f": "10", "g": {"h": "1", "i": "20", "j": "300"},
        "k": [{"a": "0", "b": "4", "c": {"a": "5", "b": "2", "c": "13"}, "d": {"a": "2", "b": "1"}}],
        "l": {"3": {
            "a": "3", "b": "4", "c": "2", "d": "3", "e": "2", "f": "4", "j": "2", "k": "3", "l": "3", "m": "1",
            "g": {"a": {"3": "20"}, "b": {"3": "2"}, "c": {"3": "1"}, "d": {"3": "50"}, "e": [1, 6],
                  "f": 2, "g": 3, "h": 2, "i": 4, "j": 5, "k": 6},
            "h": {"d": ["1,0,sp01", "3,3,o43"],
                  "c": [{"b": "0", "a": "2", "c": {"e": [2], "f": 1, "g": 0, "h": 1, "i": 0, "j": 1, "k": 1}}],
                  "e": [{"b": "0", "a": "0", "e": {"1": 30, "5": 10}}]},
            "i": {"1": {"a": "1", "b": ["00,00,00", "02,00,205"]}, "2": {"a": "2", "b": ["101,00,001", "107,12,e516"]}},
            "n": {"0": {"a": "0", "b": "1", "c": "2", "d": {"a": "3", "b": "0"}}},
            "o": {"1": 20, "2": 40}}}})");
    EXPECT_EQ(jsonOf(LevelCfg(1, record).createCfgDic()), jsonOf(record));
}

TEST_F(Levels, WritingFitsPagesToTilesAndMaltoseTargetsToBoxes) {
    // The third row and the third column hold only holes (#), so the 3 by 3 drawing is written as
    // a 2 by 2 page.
    const PageDrawing page{"l532 . # / . . # / # # #"};
    LevelCfg* level = drawLevel({.pages = {page, page}, .guests = {{TargetCollectType::Maltose, 1}}});
    // The fitting happens in createCfgDic, so the result is checked on a level built from its
    // output. There the Maltose target is no longer the 1 the guest asked for but 32, worked out
    // from the l532 boxes on the two pages.
    const LevelCfg reread(1, level->createCfgDic());
    EXPECT_EQ(reread.getAllTargetItemMap().at(TargetCollectType::Maltose), 32);
    const GamePageCfg* second = reread.getGamePageCfg(2);
    EXPECT_EQ(std::tuple(second->getRowSum(), second->getColSum(), second->getGameAreaCol()), std::tuple(2, 2, 2));
}

TEST_F(Levels, TheDefaultLevelIsAFullBoard) {
    LevelCfg blank;
    blank.initWithDefault();
    // The default level is written and read again, so it must also survive as a record. Its 81
    // candies fill a board of 9 by 9, with entry tiles in the top row and ordinary ones beneath.
    const LevelCfg level(1, blank.createCfgDic());
    const GamePageCfg* page = level.getGamePageCfg(level.getStartPage());
    EXPECT_EQ(level.getMoves(), 99);
    EXPECT_EQ(page->getElementsLayerCfg(ElementsLayerType::Candy)->getAllElementsDic().size(), 81u);
    EXPECT_EQ(page->getTilesLayerCfg()->getTileCfg(GameKey::getKey(0, 8))->getTileType(), TileType::Entry);
    EXPECT_EQ(page->getTilesLayerCfg()->getTileCfg(GameKey::getKey(1, 0))->getTileType(), TileType::Ordinary);
}

TEST_F(Levels, ContainsFlagsLookAtEveryPage) {
    // Pairs a token with the one flag it should raise. The hat flags depend on two parts of the
    // code: c1 with a 2 before the kind raises HatCol2, c0 with a 6 raises HatRow6.
    const std::pair<const char*, bool (LevelCfg::*)() const> cases[] = {
        {"t:er-1ec013", &LevelCfg::getContainsPortal},
        {"t:o33", &LevelCfg::getContainsWindTile},
        {"t:ct03", &LevelCfg::getContainsConveyor},
        {"n01w01h01t0115", &LevelCfg::getContainsPicnic},
        {"l1101", &LevelCfg::getContainsLock},
        {"01106", &LevelCfg::getContainsSryup},
        {"10106", &LevelCfg::getContainsFrozen},
        {"N", &LevelCfg::getContainsNut},
        {"O", &LevelCfg::getContainsBalloon},
        {"l409", &LevelCfg::getContainsGiftBox},
        {"e011", &LevelCfg::getContainsWool},
        {"l510", &LevelCfg::getContainsTie},
        {"c1h1214", &LevelCfg::getContainsHatCol2},
        {"c0h1614", &LevelCfg::getContainsHatRow6},
        {"~", &LevelCfg::getContainsJam},
        {"=", &LevelCfg::getContainsIce},
        {"13", &LevelCfg::getContainsButter},
        {"010104", &LevelCfg::getContainsIceStick},
        {"17", &LevelCfg::getContainsUmbrella},
        {"R+r0b120", &LevelCfg::getContainsBoard}};
    for (const auto& [token, own] : cases) {
        // The token stands only on the second page, so a flag that stopped looking after the first
        // page would fail here.
        const LevelCfg* level = drawLevel({.pages = {{"R"}, {std::string("R ") + token}}});
        // Every flag is asked about every token, 20 by 20, so a flag raised by a foreign element
        // is caught as well.
        for (const auto& [other, flag] : cases) {
            // "10106" is syrup behind a barrier and raises both flags. It does not work the other
            // way round: "01106" has no barrier and must leave the Frozen flag down.
            const bool implied = own == &LevelCfg::getContainsFrozen && flag == &LevelCfg::getContainsSryup;
            EXPECT_EQ((level->*flag)(), flag == own || implied) << token << " and the flag of " << other;
        }
    }
}

TEST_F(Levels, TargetsOfOneKindAddUp) {
    using enum TargetCollectType;
    // The two Jam entries, 4 and 6, merge into 10 even though another kind stands between them.
    EXPECT_EQ(levelOf("R", {}, {{Jam, 4}, {Nut, 1}, {Jam, 6}})->getAllTargetItemMap(),
              (std::map{std::pair{Jam, 10}, {Nut, 1}}));
}

TEST_F(Levels, ATargetSetKeepsTheLastItemOfEachKind) {
    // Here the second entry of kind 2 replaces the first, giving 6 and not the sum of 10. The 7 is
    // no dictionary and adds nothing.
    const TargetCfg targets(recordOf(R"({"x": {"c": 2, "a": 4}, "y": {"c": 2, "a": 6}, "z": 7})"));
    ASSERT_EQ(targets.getAllTargetItemCfg().size(), 1u);
    EXPECT_EQ(targets.getTargetItemCfg(TargetCollectType::Jam)->getCollectTargetNum(), 6);
}

TEST_F(Levels, RefillRulesCompareOnlyWhatShowsOnTheirMarker) {
    // The entries "x" in a and "4" in b, which has no partner in a, do not affect the comparison,
    // and neither do e and k. A change in b's "3", a missing a or another f does.
    const SpecialRepairCfg rule(recordOf(R"({"a": {"3": 20, "x": 5}, "b": {"3": 2, "4": 9}, "k": 3})"));
    const auto same = [&](const char* json) { return rule.isSame(make<SpecialRepairCfg>(recordOf(json))); };
    EXPECT_TRUE(same(R"({"a": {"3": 20}, "b": {"3": 2}, "e": [1]})"));
    EXPECT_FALSE(same(R"({"a": {"3": 20}, "b": {"3": 3}})"));
    EXPECT_FALSE(same(R"({"b": {"3": 2}})"));
    EXPECT_FALSE(same(R"({"a": {"3": 20}, "f": 2})"));
    // A copy must carry k although isSame ignores it, so equality alone would not prove the copy
    // complete.
    EXPECT_EQ(SpecialRepairCfg::createWithCfg(&rule)->getDrinkCount(), 3);

    // A count of 0 adds nothing to refill, so the rule is empty in spite of its f, and an empty
    // rule writes no dictionary at all.
    const SpecialRepairCfg idle(recordOf(R"({"a": {"3": 0}, "f": 2})"));
    EXPECT_TRUE(idle.isEmpty());
    EXPECT_FALSE(rule.isEmpty());
    EXPECT_FALSE(idle.createCfgDic());
}

TEST_F(Levels, APieceScoresByMatchComboAndTarget) {
    const ScoreCfg scores(recordOf(R"({"TargetCandy": 1, "TargetJelly": 2, "TargetChoco": 3, "TargetCherry": 4,
        "TargetWool": 5, "TargetBread": 6, "ComboTimes": {"combo_1": 1.5, "combo_2": 0, "combo_5": 10},
        "CandyScore": {"Normal": {"count_3": 25, "count_4": 60, "count_5": 100}}})"));
    struct Case {
        const char* code;
        int matchSize, combo;
        bool forTarget;
        int score;
    };
    // Combo n uses the factor combo_(n-1), so three in combo 2 give 25 * 1.5 = 37.5, cut to 37. A
    // factor of 0 counts as 1, which leaves 60 in combo 3. Sizes are held between 3 and 5, and
    // late combos use the last factor: seven in combo 9 give 100 * 10, plus 2 for the jelly
    // target. The target bonus is added after multiplying. Locked and wrapped candies score 0.
    const Case cases[] = {
        {"101", 2, 1, false, 25},    {"101", 3, 2, false, 37}, {"101", 4, 2, true, 91},  {"101", 4, 3, false, 60},
        {"e1101", 7, 9, true, 1002}, {"l1101", 3, 1, true, 0}, {"w1101", 3, 1, true, 0}, {"103", 3, 1, false, 0},
        {"103", 3, 6, true, 3},      {"203", 3, 1, true, 0},   {"01106", 3, 1, true, 4}, {"00106", 3, 1, true, 0},
        {"12", 3, 1, true, 2},       {"e011", 3, 1, true, 0},  {"40", 3, 1, true, 6},    {"e316", 3, 1, true, 0}};
    for (const auto& [code, matchSize, combo, forTarget, score] : cases) {
        // Scores are given for live pieces, so each code first becomes a config and then the
        // element data built on it.
        ElementData* piece =
            ElementDataCreator::sharedInstance()->createElementData(ElementCfgCreator::createElementCfg(code));
        EXPECT_EQ(scores.getScore(piece, matchSize, combo, forTarget), score) << code << " in combo " << combo;
    }
}

}  // namespace
}  // namespace game
