/*
 * Checks how the movable pieces answer matches, stripes and hammers, and what they leave behind. A
 * test opens a small drawn board, strikes, and reads the outcome from the piece's data, the
 * pictures of the board and the order's count. Some also wrap a sprite's callback to count how
 * often a hit reports its end. After each test the fixture demands that no asset was reported
 * missing.
 */
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/pieces/BlastCandySprite.h"
#include "game/elements/pieces/CompassSprite.h"
#include "game/elements/pieces/StatueSprite.h"
#include "game/elements/pieces/UmbrellaSprite.h"
#include "tests/support/game/BoardTest.h"
#include "vantrel2d/ui/VLLabelSpriteFrame.h"

namespace game {

namespace {

using Goods = TargetCollectType;

class PieceRules : public BoardTest {
protected:
    void TearDown() override { EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{}); }

    /// The level of the piece on a cell; 0 when there is none of these kinds.
    int levelAt(Cell cell) const {
        if (const auto* it = at<NutData>(cell)) return it->getNutLevel();
        if (const auto* it = at<StatueData>(cell)) return it->getStatueLevel();
        if (const auto* it = at<CompassData>(cell)) return it->getCompassLevel();
        if (const auto* it = at<BottleData>(cell)) return it->getBottleLevel();
        if (const auto* it = at<GiftBoxData>(cell)) return it->getBoxLevel();
        // A fresh umbrella holds no colour and reads 1, which keeps it apart from the 0 of an
        // empty cell; with one colour it reads 2. A drink has no level, so its presence reads 1.
        if (const auto* it = at<UmbrellaData>(cell)) return 1 + static_cast<int>(it->getFilledColor().size());
        return at<DrinkData>(cell) ? 1 : 0;
    }

    /// Counts the ends of the hits on a piece from now on.
    template <class T>
    void countHitEnds(Cell cell, int& ends) {
        T* sprite = board().getSprite<T>(cell);
        // The earlier callback is copied before it is replaced and still gets the hit, so the
        // board goes on as usual. The counter is held by reference and must outlive the hits; the
        // cell must already hold a sprite of type T.
        sprite->didClearCallback = [&ends, report = sprite->didClearCallback](ClearableSprite* hit) {
            ++ends;
            report(hit);
        };
    }
};

TEST_F(PieceRules, EachKindAnswersEachKindOfHit) {
    enum Hit { MatchAbove, Stripe };
    const struct {
        const char* what;
        const char* code;
        Goods goods;
        Hit hit;
        // What levelAt gives afterwards; 0 means that the piece is gone. Bottles show the steps:
        // l3027 has no colour and stays at 3, l2127 rises to 3, and l3127 goes, counted only if a
        // guest wants bottles.
        int levelLeft;
        int counted;
    } cases[] = {
        {"a nut loses a shell", "307", Goods::Nut, MatchAbove, 2, 0},
        {"the last shell counts", "107", Goods::Nut, MatchAbove, 0, 1},
        {"a lock saves a nut", "l1107", Goods::Nut, Stripe, 1, 0},
        {"a statue ignores matches", "130", Goods::Statue, MatchAbove, 1, 0},
        {"a stripe chips a statue", "330", Goods::Statue, Stripe, 2, 0},
        {"the last statue counts", "130", Goods::Statue, Stripe, 0, 1},
        {"a compass that points at the match", "d1l128", Goods::Compass, MatchAbove, 0, 1},
        {"a compass that points away", "d2l128", Goods::Compass, MatchAbove, 1, 0},
        {"a needle with two points", "d2l228", Goods::Compass, MatchAbove, 1, 0},
        {"a stripe needs no pointing", "d1l128", Goods::Compass, Stripe, 0, 1},
        {"the first hit only colours a bottle", "l3027", Goods::Bottle, MatchAbove, 3, 0},
        {"a bottle fills", "l2127", Goods::Bottle, MatchAbove, 3, 0},
        {"a full bottle counts", "l3127", Goods::Bottle, MatchAbove, 0, 1},
        {"a full bottle that nobody wants bursts", "l3127", Goods::Nut, MatchAbove, 0, 0},
        {"an umbrella takes a colour", "17", Goods::Umbrella, MatchAbove, 2, 0},
        {"a drink is not hit", "41", Goods::Drink, Stripe, 1, 0},
    };
    for (const auto& [what, code, goods, hit, levelLeft, counted] : cases) {
        SCOPED_TRACE(what);
        open("RR_R/_X_-", {{"X", code}}, {{goods, 9}});
        // The swap completes three reds in row 0, one of them right above the piece. The stripe is
        // fired from column 3 of the piece's own row, so it reaches the piece without a match.
        hit == MatchAbove ? swap({0, 3}, {0, 2}) : fire({1, 3});
        EXPECT_EQ(levelAt({1, 1}), levelLeft);
        EXPECT_EQ(collected(), counted);
    }
}

TEST_F(PieceRules, EveryVariantThatALevelCanNameHasItsArt) {
    std::vector<std::string> codes;
    for (const int color : {1, 2, 3, 5, 6}) {
        for (const char* code : {"c0h1%d14", "c1h1%d14", "c00l03d1%d19", "l1%d27"})
            codes.push_back(format(code, color));
    }
    for (int wanted = 1; wanted <= 11; ++wanted) codes.push_back(format("n05t%02d25", wanted));
    for (int wanted = 1; wanted <= 14; ++wanted) codes.push_back(format("_+n05w01h01t%02d15", wanted));
    for (const char* inside : {"101", "w1101", "w2101"}) codes.push_back(format("%s|0002tal209", inside));
    for (const std::string& code : codes) {
        open("X._/.._", {{"X", code}});
        // The hit makes the board ask for the art of the answer as well as of the piece at rest.
        // Reading the list inside the loop ties a missing asset to its code, over 48 codes in all.
        hammer({0, 0});
        EXPECT_EQ(takeMissingAssets(), std::vector<std::string>{}) << code;
    }
}

TEST_F(PieceRules, ABottleAndAnUmbrellaTakeTheColourOfTheMatch) {
    open("GG_G/BU__", {{"B", "l1027"}, {"U", "17"}});
    swap({0, 3}, {0, 2});
    EXPECT_EQ(at({1, 0})->getElementColor(), ElementColor::Green);
    EXPECT_FALSE(at<UmbrellaData>({1, 1})->canFillWithColor(ElementColor::Green));
}

TEST_F(PieceRules, AFullUmbrellaLeavesAMissileWhetherOrNotAGuestWantsIt) {
    for (const auto& [wanted, counted] : {std::pair{Goods::Umbrella, 1}, {Goods::Nut, 0}}) {
        open("U_", {{"U", "17"}}, {{wanted, 9}});
        int ends = 0;
        countHitEnds<UmbrellaSprite>({0, 0}, ends);
        for (int hit = 0; hit < 5; ++hit) hammer({0, 0});
        // Five hits fill the umbrella, and each must report one end. Its cell is then empty and
        // the missile stands on the neighbouring one; the order changes the count, not the
        // missile.
        EXPECT_EQ(pieces(), ".^");
        EXPECT_EQ(collected(), counted);
        EXPECT_EQ(ends, 5);
    }
}

TEST_F(PieceRules, ALockOnAnUmbrellaEndsItsHitOnceAndPoursNothing) {
    open("U_", {{"U", "17"}});
    at({0, 0})->setLockLevel(1);
    int ends = 0;
    countHitEnds<UmbrellaSprite>({0, 0}, ends);
    hammer({0, 0});
    session.wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(at<UmbrellaData>({0, 0})->getFilledColor().empty());
}

TEST_F(PieceRules, EachHitOnAStatueEndsOnce) {
    open("S_", {{"S", "330"}}, {{Goods::Statue, 9}});
    int ends = 0;
    countHitEnds<StatueSprite>({0, 0}, ends);
    for (int hit = 1; hit <= 3; ++hit) {
        hammer({0, 0});
        session.wait(1);
        // Checked after each hit, so both a lost end and a doubled one show at once.
        EXPECT_EQ(ends, hit);
    }
    EXPECT_EQ(collected(), 1);
}

TEST_F(PieceRules, ACompassTurnsClockwiseAfterEachMove) {
    open("RR_R#C/######/GG_G##", {{"C", "d3l128"}});
    swap({0, 3}, {0, 2});
    // The code's 3 is left, and clockwise from there come Up and then Right. The matches stay in
    // columns 0 to 2, away from the compass, so it is the move that turns it and not a hit.
    EXPECT_EQ(at<CompassData>({0, 5})->getCompassDirection(), Direction::Up);
    swap({2, 3}, {2, 2});
    EXPECT_EQ(at<CompassData>({0, 5})->getCompassDirection(), Direction::Right);
}

TEST_F(PieceRules, ALockOnACompassShowsAndTakesOneHitInItsPlace) {
    open("C_", {{"C", "d3l228"}});
    auto* compass = board().getSprite<CompassSprite>({0, 0});
    const auto picturesShown = [compass] {
        return std::ranges::count_if(compass->getContainer()->getChildren<Sprite>(), &Node::isVisible);
    };
    compass->getData()->setLockLevel(1);
    // The lock is set in the data after the sprite was made, so the sprite must be refreshed
    // before its picture can be counted.
    compass->refreshSprite();
    EXPECT_EQ(picturesShown(), 1);

    int ends = 0;
    countHitEnds<CompassSprite>({0, 0}, ends);
    hammer({0, 0});
    session.wait(1);
    EXPECT_EQ(picturesShown(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(levelAt({0, 0}), 2);
}

TEST_F(PieceRules, ADrinkLeavesThroughItsExitOnceItIsUnlocked) {
    open("D/E", {{"D", "l141"}, {"E", "t:2"}}, {{Goods::Drink, 9}});
    EXPECT_EQ(collected(), 0);
    hammer({0, 0});
    EXPECT_EQ(collected(), 1);
    EXPECT_EQ(pieces(), "./.");
}

TEST_F(PieceRules, AGiftBoxIsUnwrappedHitByHitAndThenHandsOutItsContents) {
    open("X._/..#", {{"X", "e316|0002tal209"}});
    // The box covers four cells, and a hit on its lower right one lowers the level that is read at
    // its upper left.
    hammer({1, 1});
    EXPECT_EQ(levelAt({0, 0}), 1);
    hammer({0, 0});
    EXPECT_EQ(levelAt({0, 0}), 0);
    EXPECT_EQ(std::ranges::count(pieces(), '*'), 1) << pieces();
}

TEST_F(PieceRules, AHatChargesAndThenClearsItsLine) {
    open("H___/####/_###", {{"H", "c0h2114"}});
    hammer({0, 0});
    EXPECT_EQ(at<HatData>({0, 0})->getHatLevel(), 3);
    EXPECT_EQ(gone(), "..../..../....");
    // The hat starts at level 2. The first hit only charges it to 3; this one fires, clears the
    // rest of its row and drops it back to 1. The candy in its column stays.
    hammer({0, 0});
    EXPECT_EQ(at<HatData>({0, 0})->getHatLevel(), 1);
    EXPECT_EQ(gone(), ".xxx/..../....");
}

TEST_F(PieceRules, AChargedPlaneClearsEveryLevelOfWhatIsInItsPath) {
    const Legend legend{{"F", "c00l04d4119"}, {"S", "330"}, {"N", "l1307"}, {"V", "l1127"}, {"K", "d1l228"}};
    open("FSNVK/#####/RR_RR", legend, {{Goods::Statue, 9}, {Goods::Bottle, 9}});
    hammer({2, 0});
    EXPECT_EQ(at<PlaneData>({0, 0})->getCurrentLevel(), 1);
    // The plane counts red candies: one so far, and these three make the 4 that its code asks for.
    // It then crosses row 0 and removes even a statue of level 3 and a locked nut in one go.
    for (const int col : {1, 3, 4}) hammer({2, col});
    EXPECT_EQ(gone(), "xxxxx/...../xx.xx");
    EXPECT_EQ(collected(0), 1);
    EXPECT_EQ(collected(1), 1);
}

TEST_F(PieceRules, ABlastCandyCountsDownBlastsItsNeighboursAndStartsOver) {
    open("NXN_/####/RGR#", {{"X", "n02t0125"}});
    const auto shown = [this] {
        Sprite* badge = board().getSprite<BlastCandySprite>({0, 1})->getTargetSprite();
        return badge->getChildren<VLLabelSpriteFrame>().front()->getString();
    };
    hammer({2, 0});
    // The badge starts at 2 and counts reds: the first brings it to 1 and this green changes
    // nothing. The second red sets off the blast on both sides, and the badge returns to 2.
    hammer({2, 1});
    EXPECT_EQ(shown(), "1");
    hammer({2, 2});
    EXPECT_EQ(gone(), "x.x./..../xxx.");
    EXPECT_EQ(shown(), "2");
}

}  // namespace

}  // namespace game
