/*
 * Swaps special pieces with each other or with plain ones and compares the cleared cells with the
 * pattern expected for the pair. gone() marks a piece at the cell where it lay when the board was
 * opened, so the patterns must be read with the swap in mind. A level starts with 20 moves, and a
 * remaining 19 shows that the whole reaction cost one.
 */
#include <algorithm>
#include <set>

#include "game/data/level/elements/ElementDatas.h"
#include "game/elements/MoveableSprite.h"
#include "tests/support/game/BoardTest.h"

namespace game {
namespace {

class SpecialPairs : public BoardTest {
protected:
    /// Swaps the first piece onto the second, which lies in the middle of seven by seven fillers.
    void swapInTheMiddle(const std::string& pair) {
        // The pair fills columns 2 and 3 of row 3, so the swap brings the first piece to (3, 3),
        // the exact middle.
        open("_______/_______/_______/__" + pair + "___/_______/_______/_______");
        swap({3, 2}, {3, 3});
    }
};

TEST_F(SpecialPairs, EachClearsItsOwnPattern) {
    const std::pair<const char*, const char*> cases[] = {
        {"-_", "......./......./......./xxxxxxx/......./......./......."},
        {"_|", "..x..../..x..../..x..../...x.../..x..../..x..../..x...."},
        {"*_", "......./..xxx../.xxxxx./.xxxxx./.xxxxx./..xxx../......."},
        {"--", "...x.../...x.../...x.../xxxxxxx/...x.../...x.../...x..."},
        {"|*", "..xxx../..xxx../xxxxxxx/xxxxxxx/xxxxxxx/..xxx../..xxx.."},
        {"*-", "..xxx../..xxx../xxxxxxx/xxxxxxx/xxxxxxx/..xxx../..xxx.."},
        {"**", "..xxx../.xxxxx./xxxxxxx/xxxxxxx/xxxxxxx/.xxxxx./..xxx.."},
        {"@@", "xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx"},
    };
    // For _| the stripe is swapped into column 2 and clears it. The filler that it changed places
    // with survives at (3, 3), yet (3, 3) is marked, for the stripe, and (3, 2) is not.
    for (const auto& [pair, cleared] : cases) {
        swapInTheMiddle(pair);
        EXPECT_EQ(gone(), cleared) << pair;
        EXPECT_EQ(run().getMoves(), 19) << pair;
    }
}

TEST_F(SpecialPairs, TwoMissilesSendThreeAndFiveWithTheBooster) {
    for (const bool isDoubled : {false, true}) {
        open("^^#CCCCCC");
        run().setDoubleButterfly(isDoubled);
        swap({0, 0}, {0, 1});
        EXPECT_EQ(std::ranges::count(pieces(), 'C'), isDoubled ? 1 : 3);
    }
}

TEST_F(SpecialPairs, AMissileCarriesItsPartnerToTheTarget) {
    const std::pair<std::string, const char*> cases[] = {
        {"^-", "xx....../..xxxxxx/........"},
        {"|^", "xx...x../.....x../.....x.."},
        {"^*", "xx.xxxxx/...xxxxx/...xxxxx"},
    };
    // C at (1, 5) is the target, and the partner works from there: the stripe - clears row 1, |
    // clears column 5, and * takes columns 3 to 7.
    for (const auto& [pair, cleared] : cases) {
        open(pair + "#_____/##___C__/##______");
        swap({0, 0}, {0, 1});
        EXPECT_EQ(gone(), cleared) << pair;
    }
}

TEST_F(SpecialPairs, TheSameColorTakesItsPartnersColorOrAllBalloons) {
    open("@R_rB_RH", {{"H", "c1h1114"}});
    swap({0, 0}, {0, 1});
    EXPECT_EQ(gone(), "xx.x..x.");

    open("O@####_O_/#########/O_#####__");
    swap({0, 0}, {0, 1});
    EXPECT_EQ(gone(), "xx....xxx/........./xx.......");
}

TEST_F(SpecialPairs, TheSameColorTurnsTheCommonestColorIntoItsPartner) {
    // Green is the commonest with two against one blue, so both greens become bombs and take their
    // neighbours along, while the blue stays.
    open("@*##_G_##/#########/#########/_G_#####B");
    swap({0, 0}, {0, 1});
    EXPECT_EQ(gone(), "xx..xxx../........./........./xxx......");
    EXPECT_EQ(pieces(), "..##...##/#########/#########/...#####B");
}

TEST_F(SpecialPairs, TheSameColorMakesStripesThatLieEitherWay) {
    // Each green candy has one filler in its row and one in its column, and so has the stripe.
    std::set<bool> directions;
    for (const std::string pair : {"@-", "-@", "@|", "|@", "@-", "-@", "@|", "|@"}) {
        open(pair + "####_/#######/###G##_/#######/####G#_/#######/__#__#B");
        swap({0, 0}, {0, 1});
        const bool isRowStripe = pair.find('-') != std::string::npos;
        // The swap moves the stripe to the cell where the same color lay: column 0 for @-, column
        // 1 for -@.
        const int stripeCol = pair[0] == '@' ? 0 : 1;
        EXPECT_EQ(!at({0, 6}), isRowStripe) << pair;
        EXPECT_EQ(!at({6, stripeCol}), !isRowStripe) << pair;
        for (const auto [row, col] : {Cell{2, 3}, Cell{4, 4}}) {
            EXPECT_FALSE(at({row, col})) << pair;
            EXPECT_NE(!at({row, 6}), !at({6, col})) << pair;
            // Four boards with a row stripe and two greens each give eight samples. Both values
            // must occur, which shows that the new stripes do not copy the partner's direction.
            if (isRowStripe) directions.insert(!at({row, 6}));
        }
        EXPECT_TRUE(at({6, 6})) << pair;
        EXPECT_EQ(run().getMoves(), 19) << pair;
    }
    EXPECT_EQ(directions.size(), 2u);
}

TEST_F(SpecialPairs, TheSameColorMakesMissilesThatEachFindTheirOwnTarget) {
    for (const std::string pair : {"@^", "^@"}) {
        open(pair + "#_G_#G#/#########/CCCCC###B");
        swap({0, 0}, {0, 1});
        EXPECT_EQ(pieces().substr(0, 9), "..#...#.#") << pair;
        // Two left of five means three missiles: the swapped one and one for each green.
        EXPECT_EQ(std::ranges::count(pieces(), 'C'), 2) << pair;
        EXPECT_TRUE(at({2, 8})) << pair;
        EXPECT_EQ(run().getMoves(), 19) << pair;
    }
}

TEST_F(SpecialPairs, ACandyThatIsLitInMidPushAndSurvivesRestsInItsCell) {
    open("@R#L", {{"L", "l1101"}});
    auto* locked = board().getSprite<MoveableSprite>(0, 3);
    swipe({0, 0}, {0, 1});
    ASSERT_TRUE(session.waitUntil([&] { return run().getMoves() == 19; }));
    locked->pushAndBack(0, {8, 8});
    settle();
    EXPECT_EQ(pieces(), "..#R");
    EXPECT_EQ(locked->getPosition(), board().getTilePos(0, 3));
}

TEST_F(SpecialPairs, AWrappedSpecialChangesPlacesInsteadOfMerging) {
    open("W|", {{"W", "w2e316"}});
    swap({0, 1}, {0, 0});
    ElementSprite* bomb = board().getElementSprite(0, 1);
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->getElementData()->getWrapperLevel(), 1);
    EXPECT_EQ(bomb->getPosition(), board().getTilePos(0, 1));
}

}  // namespace
}  // namespace game
