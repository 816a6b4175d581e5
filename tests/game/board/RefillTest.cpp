/*
 * Checks how emptied cells are filled again: by pieces that fall, slide, pass portals or ride
 * belts, and by new ones that the refill rules create. A board opened through open gets no new
 * pieces, so its empty cells stay visible in the expected drawing, while openRefilled turns the
 * supply on. Tests that look at a move halfway drive the session themselves and settle afterwards.
 */
#include <algorithm>
#include <set>

#include "game/board/GameController.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/MoveableSprite.h"
#include "tests/support/game/BoardTest.h"

namespace game {
namespace {

class Refilling : public BoardTest {
protected:
    void openRefilled(PageDrawing drawing, Guest guest = kPatientGuest) {
        openCalm({.pages = {std::move(drawing)}, .guests = {guest}});
    }

    /// Every piece is where the model has it, in sight, and free.
    void expectAllInPlace() {
        // Goes from the sprites to the model, so a sprite left in the wrong cell or still in
        // flight is caught.
        for (ElementSprite* piece : board().getSprites<ElementSprite>()) {
            EXPECT_EQ(at(piece->getCell()), piece->getElementData());
            EXPECT_LT(piece->getPosition().distance(board().getTilePos(piece->getCell())), 0.01f);
            EXPECT_EQ(piece->getParent(), &board());
            EXPECT_TRUE(piece->isVisible() && !piece->getIsLock());
        }
    }
};

TEST_F(Refilling, PiecesFallAndSlideToWhereTheBoardLeads) {
    const Legend legend{{"i", "R+t:xr02xc023"}, {"o", ".+t:er00ec003"}, {">", ".+t:o4i43"},
                        {"g", "G+t:o4i43"},     {"b", "B+r1b920"},      {"L", "l1101"}};
    const std::pair<const char*, const char*> cases[] = {
        {"R/B/./.", "././R/B"},
        {"RB/..", "../RB"},        // straight down comes before a slide
        {"RC/B./Y.", ".C/B./YR"},  // round an obstacle
        {"i##/###/##o/##.", ".##/###/##./##R"},
        {"g>>", "..G"},
        {"b/.", "B/."},
        {"L/.", "R/."},
    };
    // In RC/B./Y. the red cannot fall, as B and Y fill its column, so it slides to (1, 1) under C
    // and drops to (2, 1). In the portal drawing it enters at (0, 0), comes out at (2, 2) and
    // falls one more row.
    for (const auto& [drawing, after] : cases) {
        open(drawing, legend);
        EXPECT_EQ(pieces(), after) << drawing;
        expectAllInPlace();
    }
}

TEST_F(Refilling, EntryTilesFillTheBoardAlsoThroughAPortal) {
    openRefilled({.board = ".#/i#/#o/#.", .legend = {{"i", "t:xr02xc013"}, {"o", "t:er01ec003"}}});
    EXPECT_EQ(pieces(), "?#/?#/#?/#?");
    expectAllInPlace();
}

TEST_F(Refilling, AFallThatCompletesAMatchClearsItAsTheNextCombo) {
    open("B##/R##/R##/_BB/R##");
    swipe({4, 0}, {3, 0});
    // The swipe lifts the red from row 4 to row 3, which clears rows 1 to 3. The blue then falls
    // from row 0 to row 3 beside the other two, and that match makes the combo 2.
    EXPECT_TRUE(session.waitUntil([&] { return run().getCombo() == 2; }));
    settle();
    EXPECT_EQ(pieces(), ".##/.##/.##/.../_##");
}

TEST_F(Refilling, RulesOfTilesAndPagesDecideWhatComesIn) {
    openRefilled({.board = ".#.",
                  .refill = Refill{.chances = {{.type = SpecialRepairType::Nut, .most = 1}}},
                  .tileRefills = {{{0, 0}, {.chances = {{.type = SpecialRepairType::Jelly}}, .firstColors = "G"}}}});
    EXPECT_EQ(pieces(), "g#N");
}

TEST_F(Refilling, WhatTheLastWindowLeftUpstreamComesInFirst) {
    openRefilled({.board = "_"});
    auto* bomb = make<EffectData>();
    bomb->setEffectType(EffectType::Bomb);
    auto* jelly = make<CandyData>();
    jelly->setElementColor(ElementColor::White);
    jelly->setEffectType(CandyEffect::Jelly);
    rules().getTileData(0, 0)->getSavedNewElementDatas() = {jelly, bomb};
    for (const char* expected : {"w", "*"}) {
        hammer({0, 0});
        EXPECT_EQ(pieces(), expected);
    }
}

TEST_F(Refilling, AWonLevelWithAllItsStarsGetsPlainCandiesOfFiveColors) {
    openRefilled(
        {.board = "_", .refill = Refill{.chances = {{.type = SpecialRepairType::Nut}}}, .tileColors = {{{0, 0}, "W"}}});
    run().setWillWin(true);
    EXPECT_EQ(rules().createNewElementDataIn(0, 0)->getElementColor(), ElementColor::White);
    run().setScore(run().getLevelCfg()->getThreeStarScore());
    std::set<ElementColor> colors;
    // With five equally likely colors, the chance that one is missing after 200 draws is far below
    // one in a billion. The exact set also rules out the white of the tile.
    for (int draw = 0; draw < 200; ++draw) colors.insert(rules().createNewElementDataIn(0, 0)->getElementColor());
    using enum ElementColor;
    EXPECT_EQ(colors, (std::set{Red, Yellow, Blue, Green, Purple}));
}

TEST_F(Refilling, AClosedTileStaysEmptyAndHoldsTheMoveUntilItsTimeIsUp) {
    openRefilled({.board = "_"});
    board().forbiddenTileTemporary(0, 0, 3.0f);
    // The shorter ban must not cut the longer one short: at 2.8 seconds the second has long run
    // out, yet the cell is still empty.
    board().forbiddenTileTemporary(0, 0, 1.0f);
    board().doItemHammer(0, 0);
    session.wait(2.8);
    EXPECT_EQ(pieces(), ".");
    EXPECT_EQ(std::ranges::count(board().listWaits(), "closed tiles"), 1);
    settle();
    EXPECT_EQ(pieces(), "?");
}

TEST_F(Refilling, AFallThatWasStoppedForAHitGoesOnWhenThePieceIsSpared) {
    open("R/_/./#/_");
    board().doItemHammer(2, 0);
    // Opening let both pieces drop one row, so the filler was hit at (2, 0) and the candy now at
    // (1, 0) is the red from row 0.
    auto* candy = board().getSprite<MoveableSprite>(1, 0);
    ASSERT_TRUE(session.waitUntil([&] { return candy->getStatus() == ElementStatus::Moving; }));
    session.step();
    board().elementStopRepairIgnoreAnything(candy, false);
    settle();
    EXPECT_EQ(pieces(), "././R/#/_");
    expectAllInPlace();
}

TEST_F(Refilling, ADrinkIsCollectedWhenItLandsOnItsExit) {
    open("D/E", {{"D", "41"}, {"E", "_+t:2"}}, {{TargetCollectType::Drink, 2}});
    hammer({1, 0});
    EXPECT_EQ(pieces(), "./.");
    EXPECT_EQ(collected(), 1);
}

TEST_F(Refilling, BeltsTurnAfterEachMoveAndWhatTheyBringIsMatched) {
    const Legend ring{{"1", "G+t:ct13"}, {"2", "B+t:ct23"}, {"3", "Y+t:ct33"}, {"4", "P+t:ct03"}};
    open("12###/43GG#/#####/RR_R#", ring);
    swap({3, 3}, {3, 2});
    EXPECT_EQ(pieces().substr(0, 11), "PG###/YBGG#");
    expectAllInPlace();

    open("12###/43BB#/#####/RR_R#", ring);
    swap({3, 3}, {3, 2});
    // The belt carries the blue from (0, 1) to (1, 1), where it completes a row of three. It is
    // marked at (0, 1) because gone() goes by the cell where a piece started.
    EXPECT_EQ(gone(), ".x.../..xx./...../xx.x.");
}

TEST_F(Refilling, ABeltJumpsFromItsEndToItsStart) {
    open("123#/####/RR_R", {{"1", "G+t:vr00vc02ct13"}, {"2", "B+t:ct13"}, {"3", "Y+t:tr00tc00ct13"}});
    swap({2, 3}, {2, 2});
    EXPECT_EQ(pieces(), "YGB#/####/..._");
    expectAllInPlace();
}

}  // namespace
}  // namespace game
