/*
 * Strikes obstacles on tiny boards and checks what they do in return. A test opens a board from a
 * drawing, whose rows are split by slashes, and a legend that maps letters to element codes. It
 * then uses hammer or swap and compares pictures of the board: pieces() for what stands there,
 * gone() for what was cleared. collected() tells how far an order got. Cells inside a code are two
 * digits of row and two of column, so 0002 is row 0, column 2.
 */
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/board/GameController.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/GameAnimationCache.h"
#include "game/elements/GameAnimationLoader.h"
#include "game/elements/obstacles/MatchaBottleSprite.h"
#include "tests/support/game/BoardTest.h"

namespace game {
namespace {

using Target = TargetCollectType;

class ObstacleRules : public BoardTest {
protected:
    /// Opens a board whose `X` is the given element, for a guest who never has enough of `wanted`.
    void openWith(const std::string& code, const std::string& drawing, Target wanted = Target::Jelly) {
        open(drawing, {{"X", code}}, {{wanted, 99}});
    }

    void hammerTimes(int times, Cell cell) {
        for (int i = 0; i < times; ++i) hammer(cell);
    }

    template <class T>
    T* sprite(Cell cell) const {
        return board().getSprite<T>(cell);
    }
};

TEST_F(ObstacleRules, EachKindGoesWithItsLastHitAndIsCountedAsItsRuleSays) {
    struct Case {
        const char* name;
        const char* code;
        ElementsLayerType layer;
        // The exact number: the element must survive one hit fewer. A lock costs a hit of its own,
        // so the matcha bottle takes 3 and the locked one 4. Hits and count differ: chocolate
        // counts once for its 3 hits, a barrier not at all for 5.
        int hits;
        Target target;
        int counted;
    };
    using enum ElementsLayerType;
    const Case cases[] = {
        {"chocolate", "303", Candy, 3, Target::Chocolate, 1},
        {"syrup with a cherry", "01206", Candy, 2, Target::Cherry, 1},
        {"plain syrup", "00106", Candy, 1, Target::Cherry, 0},
        {"barrier", "10506", Candy, 5, Target::Cherry, 0},
        {"balloon in a lock and a wrapper", "w1l112", Candy, 3, Target::Balloon, 1},
        {"small dynamite", "l137", Candy, 4, Target::Jelly, 0},
        {"large dynamite", "l337", Candy, 8, Target::Jelly, 0},
        {"maltose box", "l532", Candy, 5, Target::Maltose, 0},
        {"short lamps", "c123r0v0b321", Candy, 3, Target::Lamps, 3},
        {"matcha bottle", "136", Candy, 3, Target::Jelly, 0},
        {"locked matcha bottle", "l1136", Candy, 4, Target::Jelly, 0},
        {"tie", "l510", Candy, 5, Target::Jelly, 0},
        {"closed toy box", "o024", Candy, 2, Target::ToyBox, 1},
        {"open toy box", "o124", Candy, 1, Target::ToyBox, 1},
        {"cloud", "_+c323", Cloud, 3, Target::Jelly, 0},
        {"shrub", "_+1126", Shrub, 2, Target::Shrub, 1},
        {"cotton", "_+0000|0001|35", Louvers, 2, Target::Cotton, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Codes that end in 37 or 32 fill two rows and two columns, so they need a second row of
        // dots.
        const bool isBlock = std::string_view(test.code).ends_with("37") || std::string_view(test.code).ends_with("32");
        openWith(test.code, isBlock ? "X.#_/..#_" : "X.#_", test.target);
        hammerTimes(test.hits - 1, {0, 0});
        EXPECT_TRUE(at({0, 0}, test.layer));
        hammer({0, 0});
        EXPECT_FALSE(at({0, 0}, test.layer));
        EXPECT_EQ(collected(), test.counted);
    }
}

TEST_F(ObstacleRules, AMatchNextDoorHitsOnlyTheKindsThatFeelIt) {
    struct Case {
        const char* code;
        Target target;
        int counted;
        const char* left;
    };
    // The swap completes a match on columns 1 to 3. Chocolate 203 loses a level without being
    // counted. The lace on column 1 takes the match, so the balloon goes while the red candy there
    // stays. Chocolate with r0b120 on its cell survives, but with r0b920 it does not.
    const Case cases[] = {
        {"103", Target::Chocolate, 1, "...._"},        {"203", Target::Chocolate, 0, "C..._"},
        {"01106", Target::Cherry, 1, "...._"},         {"301|00106", Target::Cherry, 0, "B..._"},
        {"40", Target::Toaster, 1, "X..._"},           {"12", Target::Balloon, 0, "O..._"},
        {"o124", Target::ToyBox, 1, "...._"},          {"l110", Target::Jelly, 0, "...._"},
        {"_+1226", Target::Shrub, 1, "_..._"},         {"0001|34", Target::HABalloon, 1, ".R.._"},
        {"103+r0b920", Target::Chocolate, 1, "...._"}, {"103+r0b120", Target::Chocolate, 0, "C..._"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.code);
        openWith(test.code, "XRR_R", test.target);
        swap({0, 4}, {0, 3});
        EXPECT_EQ(pieces(), test.left);
        EXPECT_EQ(collected(), test.counted);
    }
}

TEST_F(ObstacleRules, BlastersFireOnTheHitThatCompletesTheirCharge) {
    struct Case {
        const char* name;
        const char* code;
        const char* drawing;
        Cell cell;
        int hits;
        const char* gone;
    };
    // A vacuum clears a triangle that narrows as it leads away: two cells to each side in its own
    // line, then one to each side of the middle, then a single cell. At row 0, column 1, facing
    // left, that gives rows 1 and 2 of column 1 and rows 0 and 1 of column 0; the rest lies off
    // the board.
    const Case cases[] = {
        {"laser to the right", "d431", "CXCC/CCCC", {0, 1}, 3, "..xx/...."},
        {"laser upwards", "d131", "CC/CC/CX/CC", {2, 1}, 3, ".x/.x/../.."},
        {"vacuum upwards", "d122", "CCCCC/CCCCC/CCXCC/CCCCC", {2, 2}, 2, "..x../.xxx./xx.xx/....."},
        {"vacuum to the left, at the edge", "d322", "CXC/CCC/CCC/CCC", {0, 1}, 2, "x../xx./.x./..."},
        {"balloon", "12", "CCCC/CXCC/CCCC", {1, 1}, 1, "xxx./xxx./xxx."},
        {"dynamite", "l137", "X.#C/..#C/####/C##C", {0, 0}, 4, "xx.x/xx.x/..../x..x"},
        {"red globe", "l1129", "X#R#B#R", {0, 0}, 2, "..x...x"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        openWith(test.code, test.drawing);
        hammerTimes(test.hits - 1, test.cell);
        EXPECT_EQ(gone().find('x'), std::string::npos) << gone();
        hammer(test.cell);
        EXPECT_EQ(gone(), test.gone);
    }
}

TEST_F(ObstacleRules, AnEmptyGlobeBorrowsTheColourOfAMatchUntilItHasFired) {
    openWith("l1029", "XRR_R#R#B");
    swap({0, 4}, {0, 3});
    // The colour comes from the match beside the globe. Two hits then fire it, which clears the
    // red at column 6, leaves the blue at 8 and sets the colour back to Unset.
    EXPECT_EQ(at({0, 0})->getElementColor(), ElementColor::Red);
    hammerTimes(2, {0, 0});
    EXPECT_EQ(pieces(), "X..._#.#B");
    EXPECT_EQ(at({0, 0})->getElementColor(), ElementColor::Unset);
}

TEST_F(ObstacleRules, ACrystalRecoloursOnEveryThirdHit) {
    openWith("0002|0004tae1318", "X#R#G");
    hammerTimes(2, {0, 0});
    EXPECT_EQ(pieces(), "X#R#G");
    hammer({0, 0});
    EXPECT_EQ(pieces(), "X#b#b");
    EXPECT_EQ(at<CrystalData>({0, 0})->getCrystalLevel(), 1);
}

TEST_F(ObstacleRules, LampsAreServedOnlyByTheColourThatIsNext) {
    // Both codes contain 1, the digit for red, but the lamp at the end of the list is next: a red
    // match serves c331 and leaves c113 waiting for its 3.
    for (const auto& [code, served] : {std::pair{"c331r0v0b321", 1}, {"c113r0v0b321", 0}}) {
        openWith(code, "X.RR_R", Target::Lamps);
        swap({0, 5}, {0, 4});
        EXPECT_EQ(collected(), served) << code;
    }
}

TEST_F(ObstacleRules, TheWeakestTieTakesItsWholeLineWithIt) {
    // The linked ties name each other's cells in both directions. A goes with one hit and takes B
    // at level 5 and D at level 3 along; E names no cell and stays.
    open("ABD#E", {{"A", "0001|l110"}, {"B", "0000|0002|l510"}, {"D", "0001|l310"}, {"E", "l110"}});
    hammer({0, 0});
    EXPECT_EQ(gone(), "xxx..");
}

TEST_F(ObstacleRules, ShrubsWaitForTheRestOfTheirOwnGroup) {
    open("A#A#B", {{"A", "_+1226"}, {"B", "_+2126"}}, {{Target::Shrub, 99}});
    hammer({0, 0});
    EXPECT_EQ(collected(), 0);
    hammer({0, 2});
    EXPECT_EQ(collected(), 2);
    EXPECT_FALSE(at({0, 0})->getIsShrubed());
    EXPECT_TRUE(at({0, 4})->getIsShrubed());
}

TEST_F(ObstacleRules, AHotAirBalloonLeavesWithItsLastLace) {
    openWith("0000|0002|34", "_X_", Target::HABalloon);
    hammer({0, 0});
    EXPECT_EQ(pieces(), "_X_");
    hammer({0, 2});
    EXPECT_EQ(pieces(), "_._");
    EXPECT_EQ(collected(), 1);
}

TEST_F(ObstacleRules, APuzzleIsCollectedWhenItsThreePiecesAreBack) {
    openWith("0002|0004|0006|38", "X#R#G#B", Target::Puzzle);
    hammer({0, 0});
    for (const int col : {2, 4, 6}) {
        // The hit on the puzzle has put a piece on each cell it names, in place of the candy. A
        // piece takes 2 hits, and the count is still 0 before the third is struck.
        ASSERT_TRUE(at<PuzzlePieceData>({0, col})) << pieces();
        EXPECT_EQ(collected(), 0);
        hammerTimes(2, {0, col});
    }
    EXPECT_EQ(pieces(), ".#.#.#.");
    EXPECT_EQ(collected(), 1);
}

TEST_F(ObstacleRules, BoardsLoseALevelToAMatchOnEitherSideUnlessTheyAreSteel) {
    open("ABSR", {{"A", "R+r1b120"}, {"B", "R+r1b820"}, {"S", "_+r1b920"}});
    swap({0, 3}, {0, 2});
    // A cleared wall has no data, which reads as 0. One match takes the walls from 1, 8 and 9 to
    // 0, 7 and 9, so steel loses nothing.
    const auto levelAt = [this](int col) {
        const auto* wall = at<BoardData>({0, col}, ElementsLayerType::BoardBottom);
        return wall ? wall->getBoardLevel() : 0;
    };
    EXPECT_EQ((std::array{levelAt(0), levelAt(1), levelAt(2)}), (std::array{0, 7, 9}));
}

TEST_F(ObstacleRules, LampsAreDrawnAfterTheUmbrellasThatShareTheirZOrder) {
    open("UL._/_U__", {{"L", "c123r0v0b321"}, {"U", "17"}});
    const std::vector<Node*> drawn = board().getChildren();
    const auto placeOf = [&](Cell cell) {
        return std::ranges::find(drawn, board().getElementSprite(cell)) - drawn.begin();
    };
    // With equal z-orders the place among the children decides what is drawn on top. The umbrella
    // in row 1 follows the lamps in reading order, so cell order alone would not put the lamps
    // last.
    ASSERT_EQ(board().getElementSprite({0, 1})->getZOrder(), board().getElementSprite({1, 1})->getZOrder());
    EXPECT_GT(placeOf({0, 1}), placeOf({0, 0}));
    EXPECT_GT(placeOf({0, 1}), placeOf({1, 1}));
}

TEST_F(ObstacleRules, MaltoseFromTheLevelAndFromABoxGoesLayerByLayer) {
    open("X.M_/..__", {{"X", "l132"}, {"M", "_+133"}}, {{Target::Maltose, 99}});
    hammer({0, 2});
    EXPECT_EQ(collected(), 1);
    EXPECT_EQ(spreads(), "..../....");
    hammer({0, 0});
    EXPECT_EQ(spreads(), "mmm./mmm.");
}

TEST_F(ObstacleRules, AToyBoxStaysOpenForOneMove) {
    for (const bool isHitAgain : {true, false}) {
        open("XRR_R/#####/#GG_G", {{"X", "o024"}}, {{Target::ToyBox, 99}});
        hammer({0, 0});
        // The red match touches the open box and collects it. The green one, two rows below, uses
        // up the move without touching it, so the box stays and closes.
        isHitAgain ? swap({0, 4}, {0, 3}) : swap({2, 4}, {2, 3});
        const auto* box = at<ToyBoxData>({0, 0});
        EXPECT_EQ(collected(), isHitAgain ? 1 : 0);
        EXPECT_TRUE(isHitAgain ? !box : box && !box->getIsOpen());
    }
}

TEST_F(ObstacleRules, CottonLosesItsTailWhereverItIsHitAndOverlappingHitsEndTogether) {
    openWith("_+0000|0001|0002|35", "X___", Target::Cotton);
    hammer({0, 0});
    EXPECT_TRUE(at({0, 1})->getIsCovered());
    EXPECT_FALSE(at({0, 2})->getIsCovered());

    // The plane takes the last piece before the slower hit has shown.
    rules().triggerClear(0, 0, 0.6f, ClearCause::Row, 0, 3);
    // The hammer took one of three pieces, so two are left for these overlapping hits. Both must
    // end: the number of pieces being cleared returns to 0 and the count reaches 3.
    rules().clearLouverInPath(0, 0, 0, Direction::Right);
    session.wait(2);
    EXPECT_EQ(rules().getClearingLouvers(), 0);
    EXPECT_FALSE(at({0, 0}, ElementsLayerType::Louvers));
    EXPECT_EQ(collected(), 3);
}

TEST_F(ObstacleRules, ToastersAllGoOnceTheOrderIsFilledAndACoveredOneHoldsNothingUp) {
    open("T#T#H", {{"T", "40"}, {"H", "40+1126"}}, {{Target::Toaster, 2}, kPatientGuest});
    hammer({0, 0});
    EXPECT_EQ(gone(), ".....");
    // Both hits land on the left toaster. The second fills the order of 2, and the toaster at
    // column 2 goes too, though it was never hit. The covered one is left out of the comparison.
    hammer({0, 0});
    EXPECT_EQ(gone().substr(0, 3), "x.x");
}

TEST_F(ObstacleRules, WoolRollsAsFarAsItsHitCountsAndCrushesWhatItMeets) {
    struct Case {
        const char* name;
        const char* drawing;
        const char* left;
        int counted;
    };
    // A hammer rolls the wool four cells, crushing what lies in columns 2 and 3. The cup is
    // printed as A too, so two As mean wool and cup apart. With a laser at column 4 the wool goes
    // on to 5; dynamite at 2 stops it at 1.
    const Case cases[] = {
        {"four cells for a hammer", "A_C5__U", "....A_A", 0},
        {"into its cup", "A___U__", ".....__", 1},
        {"held up by dynamite", "A_D.__U/##..###", ".ADD__A/##DD###", 0},
        {"on past a laser where it would stop", "A___L_U", "....LAA", 0},
        {"over a drink", "A_K___U", "..K.A_A", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::string line;
        // Lists the path from column 0 up to and including the cup's, because the test looks at
        // the letter before: with U at 4 the last cell is 0004. This holds for row 0 and one-digit
        // columns.
        for (int col = 0; col == 0 || test.drawing[col - 1] != 'U'; ++col) line += "000" + std::to_string(col) + "|";
        open(test.drawing,
             {{"A", line + "e011"}, {"U", "e111"}, {"5", "503"}, {"D", "l137"}, {"L", "d131"}, {"K", "41"}},
             {{Target::Wool, 99}});
        hammer({0, 0});
        EXPECT_EQ(pieces(), test.left);
        EXPECT_EQ(collected(), test.counted);
    }
}

TEST_F(ObstacleRules, AHitEndsEvenIfItsClipIsMissing) {
    // Levels and directions that no level may have, and so no skeleton knows.
    for (const char* code : {"l937", "l932", "d931", "l9029", "_+c923"}) {
        SCOPED_TRACE(code);
        openWith(code, "X.#_/..#_");
        // Empties the list once the board is open, so that what is found below was reported by the
        // hit.
        takeMissingAssets();
        hammer({0, 0});
        EXPECT_TRUE(board().isAtRestAndTakingInput());
        EXPECT_FALSE(takeMissingAssets().empty());
    }
}

TEST_F(ObstacleRules, EveryHitThatWaitsForAClipEndsEvenIfItsSkeletonIsUnreadable) {
    using enum GameAnimation;
    const std::pair<GameAnimation, const char*> cases[] = {
        {Dynamite, "l137"},   {Vacuums, "d122"},     {PuzzlePiece, "0004|0006|0104|38"},
        {Globe, "l1129"},     {MatchaBottle, "136"}, {Crystal, "0004ta218"},
        {MaltoseBox, "l232"}, {Laser, "d131"},       {Cloud, "_+c223"},
        {Umbrella, "17"},     {Compass, "d3l228"},   {Statue, "230"},
    };
    session.start();
    const std::string damaged = files::writablePath() + "damaged/";
    for (const auto& [skeleton, code] : cases) {
        const std::string file = damaged + GameAnimationLoader::getSkeletonAnimationFile(skeleton) + ".json";
        ASSERT_TRUE(files::createFolders(files::folderOf(file)) && files::write(file, "?"));
    }
    // The damaged copies keep the real files' relative names, so this folder must be searched
    // first for them to be read. The null animation at the end of each case confirms that they
    // were.
    files::addSearchPath(damaged, true);

    for (const auto& [skeleton, code] : cases) {
        SCOPED_TRACE(code);
        openWith(code, "X.##R#G/..##B#_");
        // Enough for each to fire or go. Loose ones fall a row, and a puzzle's piece lands on the red candy.
        for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{0, 4}}) {
            hammerTimes(5, cell);
        }
        EXPECT_TRUE(board().isAtRestAndTakingInput());
        EXPECT_FALSE(GameAnimationCache::sharedInstance()->createSpineAnimationWithType(skeleton));
    }
    takeMissingAssets();
}

TEST_F(ObstacleRules, AHitThatALockTakesEndsOnceAndLeavesAMatchaBottleWhole) {
    openWith("l1136", "X#_");
    auto* bottle = sprite<MatchaBottleSprite>({0, 0});
    int ends = 0;
    // The capture copies the board's callback before it is replaced. Passing the hit on matters:
    // without it the board would not hear that the hit had ended.
    bottle->didClearCallback = [&, board = bottle->didClearCallback](ClearableSprite* hit) {
        ++ends;
        board(hit);
    };
    hammer({0, 0});
    session.wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(bottle->getData()->getMatchaBottleLevel(), 1);
}

}  // namespace
}  // namespace game
