/*
 * Checks the notation in which tests draw boards and levels. Board text goes through readBoard,
 * and the tests compare the element codes and tile codes of single cells. A whole LevelDrawing is
 * written as JSON, parsed and loaded as a LevelCfg, whose getters must give back what was drawn.
 * The last test reads the shared DataConfig to show that the fixture has loaded it.
 */
#include <gtest/gtest.h>

#include "game/config/DataConfig.h"
#include "game/config/ScoreCfg.h"
#include "tests/support/game/DrawnLevel.h"
#include "vantrel2d/value/VLJson.h"

namespace gametool {
namespace {

using namespace game;
using Drawing = ConfiguredTest;
using Layers = std::map<ElementsLayerType, std::string>;

TEST_F(Drawing, PartsGoToTheirLayersAndColumnsGetAnEntry) {
    const DrawnBoard board = readBoard(R"(
        #  R+~+r1b120+r0b920  t:sp01
        J  .                  233+c223+l1e316
    )",
                                       {{"J", "R+="}, {"R", "R+t:o43"}});
    using enum ElementsLayerType;
    // The legend replaces R with "R+t:o43", and the R inside that entry keeps its ordinary
    // meaning, so the cell still gets candy 101 while its tile becomes o43.
    EXPECT_EQ(board[0][1].elements,
              (Layers{{Candy, "101"}, {Jam, "02"}, {BoardBottom, "r1b120"}, {BoardRight, "r0b920"}}));
    EXPECT_EQ(board[1][0].elements, (Layers{{Candy, "101"}, {Jam, "105"}}));
    EXPECT_EQ(board[1][2].elements, (Layers{{Candy, "l1e316"}, {Jam, "233"}, {Cloud, "c223"}}));
    // A tile code given with t: stands as written. The cell below sp01 names none and gets "3", as
    // does any cell here with an open one above it.
    EXPECT_EQ(std::tuple(board[0][0].tile, board[0][1].tile, board[0][2].tile, board[1][2].tile),
              std::tuple("0", "o43", "sp01", "3"));

    // Without spaces each character is a cell and a slash ends the row. The first open cell of a
    // column gets entry tile "1", even below a "#", as G does.
    const DrawnBoard compact = readBoard("#R/GB");
    EXPECT_EQ(std::tuple(compact[0][1].tile, compact[1][0].tile, compact[1][1].tile), std::tuple("1", "1", "3"));
}

TEST_F(Drawing, MistakesAreThrown) {
    // Among these are rows of unequal length and two candies in one cell, which would compete for
    // the same layer.
    for (const char* drawing : {"", "RG/B", "R Q", "R+G B", "R 039"}) {
        EXPECT_THROW(readBoard(drawing), std::invalid_argument) << drawing;
    }
}

TEST_F(Drawing, FillersNeverTouchTheirOwnColour) {
    const DrawnBoard board = readBoard("______/_RR_R_/__G___/_BY_P_/______");
    const auto code = [&](int row, int col) { return board[row][col].elements.at(ElementsLayerType::Candy); };
    int equalNeighbours = 0;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 6; ++col) {
            // Looking only up and left counts each adjoining pair once; the row and column guards
            // keep the lookups on the board.
            equalNeighbours += (row > 0 && code(row - 1, col) == code(row, col));
            equalNeighbours += (col > 0 && code(row, col - 1) == code(row, col));
        }
    }
    // Row 1 is drawn "_RR_R_": its first two reds touch, the third stands apart, and no other
    // drawn letters match a neighbour. A count above 1 means that a filler took a neighbour's
    // colour.
    EXPECT_EQ(equalNeighbours, 1) << "only the two drawn reds";
}

TEST_F(Drawing, ALevelSurvivesItsFile) {
    const LevelDrawing drawing{
        .pages = {{.board = "? ? ? / ? ? ? / ? ? ?",
                   .colors = "RRGB",
                   .refill = Refill{{{SpecialRepairType::Nut, 15, 4}}},
                   .tileRefills = {{{0, 1}, {.firstColors = "GP"}}},
                   .tileColors = {{{0, 2}, "Y"}},
                   .checkpoints = {{{0, 0}, ConditionType::JamEverywhere}, {{1, 0}, ConditionType::GuestLeft, 1}},
                   .windowRows = 2},
                  {.board = "RG", .position = GamePagePos::Right}},
        .guests = {{TargetCollectType::Nut, 4, RoleType::Panda},
                   {.wants = TargetCollectType::Jam, .fromCheckpoint = 1}},
        .moves = 12};
    const LevelCfg level(1, VLJson::parseJson(levelJson(drawing))->dictionaryValue());
    const GamePageCfg& page = *level.getGamePageCfg(1);
    const auto tile = [&](int col) { return page.getTilesLayerCfg()->getTileCfg(GameKey::getKey(0, col)); };

    EXPECT_EQ(level.getMoves(), 12);
    // The first page leads to page 2 and has three rows, of which windowRows shows two. "RRGB"
    // names three different colours.
    EXPECT_EQ(std::tuple(page.getNextPage(), page.getRowSum(), page.getGameAreaRow(), page.getCandyColorNum()),
              std::tuple(2, 3, 2, 3));
    // A letter's repeats in the colors text are its weight: R stands twice and B once.
    EXPECT_EQ(page.getInitCandyColors().at(ElementColor::Red), 2 * page.getInitCandyColors().at(ElementColor::Blue));
    EXPECT_EQ(page.getSpecialRepairCfg()->getRepairMinRate(SpecialRepairType::Nut), 15);
    EXPECT_EQ(tile(1)->getSpecialRepairCfg()->getAllRepairColors(),
              (std::vector{ElementColor::Green, ElementColor::Purple}));
    EXPECT_TRUE(tile(2)->getUseOwnRepairRule() && tile(2)->getInitCandyColors().contains(ElementColor::Yellow));
    // Checkpoints count from 0 here, unlike pages, which count from 1, so this is the second one,
    // drawn at {1, 0}.
    EXPECT_EQ(page.getCheckpointCfg(1)->getStartRow(), 1);
    // A next page of 0 marks the last page.
    EXPECT_EQ(level.getGamePageCfg(2)->getNextPage(), 0);
    EXPECT_EQ(level.getRoleCfgs()[1]->getEnterConditionCfg()->getConditionNum(), 1);
}

TEST_F(Drawing, TheFixtureHasTheGamesOwnConfiguration) {
    EXPECT_GT(DataConfig::shareInstance()->getScoreCfg()->getBombScore(), 0);
    EXPECT_FALSE(DataConfig::shareInstance()->getLevelCfg(1)->getAllTargetItemMap().empty());
}

}  // namespace
}  // namespace gametool
