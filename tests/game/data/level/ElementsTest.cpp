/*
 * Builds the records of a level's elements from their short text codes and compares what they
 * report and do with expected values. A code becomes a configuration, the configuration gets a
 * cell, and the shared creator turns it into a record, which is then cast to the class the test
 * needs. Tables cover what a fresh record can do, and the later tests drive records through
 * clears, fills and collections. The creator is a singleton that is torn down after each test, so
 * no test may count on records made by another.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"
#include "game/config/CellShapes.h"
#include "game/config/elements/ElementCfgs.h"
#include "game/data/level/ElementDataCreator.h"
#include "game/data/level/ElementsLayerData.h"
#include "game/data/level/elements/ElementDatas.h"

namespace game {

namespace {

using Cells = std::vector<Cell>;
using Goods = TargetCollectType;

class Elements : public testing::Test {
protected:
    // Without this, state kept by the shared creator, such as recycled candies, could reach the
    // next test and change which object it gets.
    ~Elements() override { destroySingletons(); }

    // The cell is written into the configuration before the record is made, because the creator
    // receives nothing but the configuration. A null record passes through the cast as null, which
    // the test of short codes relies on. The configuration itself is used at once, so the code
    // must be one that yields a configuration.
    template <class T = ElementData>
    static T* element(const std::string& code, Cell cell = {}) {
        ElementCfg* cfg = ElementCfgCreator::createElementCfg(code);
        cfg->setRow(cell.row);
        cfg->setCol(cell.col);
        return elementCast<T>(ElementDataCreator::sharedInstance()->createElementData(cfg));
    }

    /// Moves, exchanges, clears, is matched, is hit by any neighbour, is hit by a neighbouring match.
    static std::string abilitiesOf(const ElementData* it) {
        // The letters are joined in the fixed order m, x, c, a, n, b, and expected strings must
        // keep it. A syrup that can be cleared, by any neighbour as well as by a neighbouring
        // match, gives "cnb"; "cbn" would fail.
        return std::string(it->getCanMove() ? "m" : "") + (it->getCanExchange() ? "x" : "") +
               (it->getCanClear() ? "c" : "") + (it->getCanBeMatched() ? "a" : "") +
               (it->getCanClearByNear() ? "n" : "") + (it->getCanClearByNearMatch() ? "b" : "");
    }
};

TEST_F(Elements, EachCodeGivesItsAbilitiesGoodsAndPicture) {
    // Several kinds appear in more than one state because the state changes the answers. The nut
    // 107 counts as Goods::Nut while 207 counts as nothing yet, and the toy box takes hits both
    // closed and open but is a target only when open. An empty frame means that the record names
    // no single picture.
    const struct {
        const char* code;
        const char* abilities;
        Goods goods;
        const char* frame;
    } cases[] = {
        {"501", "mxca", Goods::GreenCandy, "GameLayer/Candys/candy_5.png"},
        {"401", "mxca", Goods::None, "GameLayer/Candys/candy_4.png"},
        {"e1201", "mxca", Goods::Jelly, "GameLayer/Candys/jelly_2.png"},
        {"02", "", Goods::Jam, "GameLayer/jam.png"},
        {"103", "cb", Goods::Chocolate, "GameLayer/chocolate_1.png"},
        {"303", "cb", Goods::None, "GameLayer/chocolate_3.png"},
        {"010204", "", Goods::IceStick, "GameLayer/icestick_2.png"},
        {"205", "c", Goods::None, "GameLayer/ice_2.png"},
        {"01106", "cnb", Goods::Cherry, "GameLayer/syrup_1_cherry.png"},
        {"01306", "cnb", Goods::None, "GameLayer/syrup_3.png"},
        {"10106", "cnb", Goods::None, "GameLayer/barrier_1.png"},
        {"107", "mxcb", Goods::Nut, "GameLayer/nut1.png"},
        {"207", "mxcb", Goods::None, "GameLayer/nut2.png"},
        {"L00l03c1t208", "cb", Goods::None, ""},
        {"l309", "cb", Goods::None, "GameLayer/box_3.png"},
        {"l210", "cb", Goods::None, "GameElement/tie_2.png"},
        {"e011", "cb", Goods::Wool, "GameElement/wool.png"},
        {"e111", "", Goods::None, "GameElement/wool_des.png"},
        {"12", "mxca", Goods::Balloon, "GameElement/balloon.png"},
        {"13", "c", Goods::Butter, "GameElement/butter.png"},
        {"c1h1314", "xca", Goods::None, ""},
        {"n05w02h03t0915", "c", Goods::None, "GameElement/picnic.png"},
        {"e316", "mxc", Goods::None, "GameElement/bomb.png"},
        {"17", "cb", Goods::None, "GameElement/umbrella_empty.png"},
        {"318", "cb", Goods::None, "GameLayer/crystal_1.png"},
        {"219", "", Goods::None, "GameElement/Plane/plane_2.png"},
        {"r1b320", "cb", Goods::None, "GameElement/Board/clearableboard_3.png"},
        {"r0b920", "", Goods::None, "GameElement/Board/board.png"},
        {"c123r0v1b321", "cb", Goods::Lamps, "GameElement/Lamps/lamp_3_v.png"},
        {"d322", "cb", Goods::None, ""},
        {"c223", "c", Goods::None, "GameElement/Cloud/cloud_2.png"},
        {"o024", "cb", Goods::None, "GameElement/ToyBox/toybox_close.png"},
        {"o124", "cb", Goods::ToyBox, "GameElement/ToyBox/toybox_open.png"},
        {"n15t0625", "", Goods::None, "GameElement/Blast/blast_candy.png"},
        {"3226", "cb", Goods::None, "GameElement/Shrub/shrub_3_2.png"},
        {"1326", "b", Goods::Shrub, "GameElement/Shrub/shrub_1_3.png"},
        {"l2527", "mxcb", Goods::None, "GameElement/Bottle/bottle_5_2.png"},
        {"l3227", "mxcb", Goods::Bottle, "GameElement/Bottle/bottle_2_3.png"},
        {"d3l128", "mxcb", Goods::Compass, "GameElement/Compass/compass.png"},
        {"l2029", "cb", Goods::None, "GameElement/Globe/globe_0_2.png"},
        {"130", "c", Goods::Statue, "GameElement/Statue/statue_1.png"},
        {"330", "c", Goods::None, "GameElement/Statue/statue_3.png"},
        {"d131", "cb", Goods::None, "GameElement/Laser/laser_1.png"},
        {"l432", "cb", Goods::None, "GameElement/Maltose/maltosebox_4.png"},
        {"133", "c", Goods::Maltose, "GameElement/Maltose/maltose_1.png"},
        {"34", "", Goods::HABalloon, "GameElement/HABalloon/HABalloon.png"},
        {"0000|35", "c", Goods::Cotton, "GameElement/Cotton/cotton_1.png"},
        {"236", "mxcb", Goods::None, "GameElement/MatchaBottle/matchabottle_2.png"},
        {"l237", "cb", Goods::None, "GameElement/Dynamite/Level2/box.png"},
        {"38", "cb", Goods::None, "GameElement/Puzzle/puzzle.png"},
        {"40", "cb", Goods::Toaster, "GameElement/Toaster/toaster.png"},
        {"41", "mx", Goods::Drink, "GameElement/Drink/drink.png"},
    };
    for (const auto& [code, abilities, goods, frame] : cases) {
        const ElementData* made = element(code);
        // This has to stop the test, since the checks below dereference the record.
        ASSERT_NE(made, nullptr) << code;
        // The last two digits of a code are its type number, padded with a zero: "e1201" ends in
        // 01 and "n05w02h03t0915" in 15. What stands before them depends on the kind.
        EXPECT_TRUE(std::string(code).ends_with(format("%02d", static_cast<int>(made->getElementType())))) << code;
        EXPECT_EQ(abilitiesOf(made), abilities) << code;
        EXPECT_EQ(made->getCollectType(), goods) << code;
        EXPECT_EQ(made->getFrameName(), frame) << code;
    }
}

TEST_F(Elements, EveryTypeCanBeMadeAndCastsAsItsClassDoes) {
    // The valid types are 1 to 41; 0 and 42 are tried as well to pin both ends of the range.
    for (int number = 0; number <= 42; ++number) {
        ElementData* made = ElementDataCreator::sharedInstance()->createElementData(static_cast<ElementType>(number));
        ASSERT_EQ(made != nullptr, number >= 1 && number <= 41) << number;
        // Reached without a record just for 0 and 42, where null is the expected answer.
        if (!made) continue;
        EXPECT_EQ(static_cast<int>(made->getElementType()), number);
        // The cast must agree with dynamic_cast both when it succeeds and when it gives null. A
        // new type whose class is not known to elementCast would show up here.
        EXPECT_EQ(elementCast<ClearableElementData>(made), dynamic_cast<ClearableElementData*>(made)) << number;
        EXPECT_EQ(elementCast<MoveableElementData>(made), dynamic_cast<MoveableElementData*>(made)) << number;
        EXPECT_EQ(elementCast<CandyData>(made), dynamic_cast<CandyData*>(made)) << number;
    }
}

TEST_F(Elements, ACodeTooShortForItsKindGivesNoRecord) {
    // The type digits 16, 27 and 21 are valid, but the part their kinds need in front is missing
    // or too short; compare "e316", "l2527" and "c123r0v1b321". Such a code must give null, not a
    // half-filled record.
    for (const char* code : {"16", "527", "21"}) EXPECT_EQ(element(code), nullptr) << code;
}

TEST_F(Elements, ARecycledCandyComesBackAliveAndReconfigured) {
    CandyData* recycled = nullptr;
    {
        // The scope closes before the next candy is requested, so the recycled one has to outlive
        // it through the creator's own hold.
        const PoolScope scope;
        recycled = element<CandyData>("101");
        ElementDataCreator::sharedInstance()->recycleCandy(recycled);
    }
    // The same object must come back, and nothing of its old code or cell may remain: the picture
    // and the cell checked below both belong to the new request.
    ASSERT_EQ(element<CandyData>("e1301", {2, 4}), recycled);
    EXPECT_EQ(recycled->getFrameName(), "GameLayer/Candys/jelly_3.png");
    EXPECT_EQ(recycled->getCell(), (Cell{2, 4}));
    // The recycled candy was handed out once already, so a further request must give another
    // object; otherwise two cells would share one record.
    EXPECT_NE(element<CandyData>("101"), recycled);
}

TEST_F(Elements, WhatHoldsOrHidesACandyLimitsWhatItCanDo) {
    const struct {
        const char* code;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(ElementData*);
        const char* abilities;
    } cases[] = {
        {"l1101", [](ElementData*) {}, "ca"},
        {"w1101", [](ElementData*) {}, "mxcb"},
        {"101", [](ElementData* it) { it->setLacingLevel(1); }, "ca"},
        {"101", [](ElementData* it) { it->setIsClouded(true); }, "m"},
        {"w1101", [](ElementData* it) { it->setIsClouded(true); }, "mb"},
        {"101", [](ElementData* it) { it->setIsCovered(true); }, ""},
        {"101", [](ElementData* it) { it->setIsShrubed(true); }, ""},
    };
    for (const auto& [code, change, abilities] : cases) {
        auto* candy = element<CandyData>(code);
        // The change is made on a finished record, so the abilities have to follow its present
        // state and not just its code.
        change(candy);
        EXPECT_EQ(abilitiesOf(candy), abilities) << code;
        // Holds for every row, even "w1101", which can still move and be exchanged: those two
        // abilities do not imply that a candy may be shuffled.
        EXPECT_FALSE(candy->canBeShuffled()) << code;
    }

    // The unlaced plane 219 in the first table has no abilities at all, whereas a laced one must
    // be clearable.
    ElementData* plane = element("119");
    plane->setLacingLevel(1);
    EXPECT_TRUE(plane->getCanClear());
}

// The leading digit decides between hat and candy: 314 goes with 301 but not with 201. A candy
// with digit 0 does not match even its own like, and the w1 in front of 301 prevents a match
// although the digit agrees, just as "w1101" lacks the "a" above.
TEST_F(Elements, HatsMatchCandiesAndBalloonsOnlyEachOther) {
    EXPECT_TRUE(element("314")->elementMatched(element("301")));
    EXPECT_FALSE(element("314")->elementMatched(element("201")));
    EXPECT_TRUE(element("12")->elementMatched(element("12")));
    EXPECT_FALSE(element("12")->elementMatched(element("001")));
    EXPECT_FALSE(element("001")->elementMatched(element("001")));
    EXPECT_FALSE(element("301")->elementMatched(element("w1301")));
}

TEST_F(Elements, AClearerIsKeptAliveButElementsThatHitEachOtherStillDie) {
    auto first = makeOwned<EffectData>();
    auto second = makeOwned<EffectData>();
    auto third = makeOwned<EffectData>();
    // Weak pointers watch the three without keeping them alive, so they show when each one is
    // destroyed.
    const WeakPtr<EffectData> watched[] = {first.get(), second.get(), third.get()};
    first->setClearByElementData(second);
    second->addClearByFullScreenElementData(third);
    second->addClearByFullScreenElementData(third);
    second->addClearByFullScreenElementData(second);
    // Closes a ring: first refers to second, second to third, and third back to first. If every
    // link owned its target, none of them could ever be freed.
    third->setClearByElementData(first);
    EXPECT_EQ(third->getClearByElementData(), first.get());
    // Three additions, one of them a repeat and one the element itself, leave two entries.
    EXPECT_EQ(second->getClearByFullScreenElementDatas().size(), 2u);

    second.reset();
    third.reset();
    // Once the test has let go of second and third, third can be reached just through first and
    // then second, so it lives because a clearer is kept by what it clears.
    EXPECT_NE(watched[2].get(), nullptr);
    first.reset();
    // With the last outside owner gone, the whole ring has to fall apart.
    for (const auto& each : watched) EXPECT_EQ(each.get(), nullptr);
}

TEST_F(Elements, ContainersHoldRecordsOfTheirOwn) {
    const auto* syrup = element<SryupData>("301|01106", {4, 5});
    ASSERT_NE(elementCast<CandyData>(syrup->getElementInside()), nullptr);
    // The inner candy takes the cell of its syrup, since the code "301" carries no position.
    EXPECT_EQ(syrup->getElementInside()->getCell(), (Cell{4, 5}));

    const auto* box = element<GiftBoxData>("301|16|e316|0506tal209", {2, 3});
    // Three codes stand before the box's own part, but "16" is too short to make a record and is
    // skipped. The bomb "e316" therefore sits at index 1 and not 2.
    ASSERT_EQ(box->getAllElementsInside().size(), 2u);
    EXPECT_EQ(box->getAllElementsInside()[1]->getFrameName(), "GameElement/bomb.png");
    // The box covers two by two cells from its own cell 2,3. Vectors are compared in order, so the
    // sequence of the tiles is fixed here too.
    EXPECT_EQ(box->getOccupiedTiles(), (Cells{{3, 3}, {2, 4}, {2, 3}, {3, 4}}));
}

TEST_F(Elements, ACompassIsHitFromWhereItsNeedlePoints) {
    // Asks the compass about each cell of the three by three square around 4,4 and keeps those it
    // accepts. With d3, l1 leaves 4,3 alone and l2 adds the opposite side 4,5; d2 turns the pair
    // into the column neighbours, and d0 accepts nothing.
    const auto hitFrom = [](const char* code) {
        Cells cells = rectangleCells({3, 3}, 3, 3);
        const auto* compass = element<CompassData>(code, {4, 4});
        std::erase_if(cells, [&](Cell cell) { return !compass->canClearPos(cell.row, cell.col); });
        return cells;
    };
    EXPECT_EQ(hitFrom("d3l128"), (Cells{{4, 3}}));
    EXPECT_EQ(hitFrom("d3l228"), (Cells{{4, 3}, {4, 5}}));
    EXPECT_EQ(hitFrom("d2l228"), (Cells{{3, 4}, {5, 4}}));
    EXPECT_EQ(hitFrom("d0l228"), Cells{});
}

TEST_F(Elements, ALouvreLosesItsUpperThenItsLowerLayerOncePerClear) {
    auto* louvre = element<LouversData>("L02l02c2t308", {1, 4});
    std::string story;
    // Every hit adds its outcome to one string, so the final comparison checks the results and
    // their order together.
    const auto hit = [&] {
        const LouversClearResult* result = louvre->clear();
        story +=
            format("%s %d,%d; ", result->getIsClear() ? "freed" : "kept", result->getClearRow(), result->getClearCol());
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(louvre->getElementStatus(), ElementStatus::Clearing);
        // Going back to Idle readies the louvre for another hit. Without it a hit has no effect,
        // as the second hit of the first round shows with "kept 0,0".
        louvre->setElementStatus(ElementStatus::Idle);
        hit();
        if (i == 0) hit();
    }
    // Each of the two tiles takes two effective hits, one per layer, beginning at the far end: 1,3
    // is kept and then freed, and after it 1,4. The status stays at Clearing just after the last
    // of them.
    EXPECT_EQ(story, "kept 1,3; kept 0,0; freed 1,3; kept 1,4; freed 1,4; ");
    EXPECT_EQ(louvre->getElementStatus(), ElementStatus::Clearing);

    // With L00 there is no upper layer, so the first clear already frees a tile. The louvre spans
    // rows 1 to 3; row 3 goes first, and clearCompletely then returns the two that are left.
    auto* single = element<LouversData>("L00l03c1t208", {1, 4});
    EXPECT_EQ(single->clear()->getClearRow(), 3);
    EXPECT_EQ(single->getCoverdTiles(), (Cells{{1, 4}, {2, 4}}));
    EXPECT_EQ(single->clearCompletely().size(), 2u);
}

TEST_F(Elements, OpenBulbsRepeatNoColourBeforeAllAreUsed) {
    using enum ElementColor;
    // The colours are drawn at random, so the rule is tried with twenty fixed seeds, which also
    // makes a failure repeatable.
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
        rng::seed(seed);
        auto* lamps = element<LampsData>("c00002r0v0b521");
        lamps->initColor({Red, Yellow, Blue});
        const std::vector<ElementColor>& bulbs = lamps->getBulbColors();
        EXPECT_EQ(bulbs[0], Yellow);
        // Bulb 0 is Yellow under every seed, so the next two must use up Red and Blue in either
        // order. Then a new round begins, in which bulbs 3 and 4 merely have to differ.
        EXPECT_EQ((std::set{bulbs[1], bulbs[2]}), (std::set{Red, Blue}));
        EXPECT_NE(bulbs[3], bulbs[4]);
        // The bulbs have the indices 0 to 4, so 5 means that all are done and no colour is needed.
        lamps->setCurrentBulb(5);
        EXPECT_EQ(lamps->getCurrentNeedMatchColor(), Unset);
    }
}

TEST_F(Elements, ARingOfTiesIsOneLineWhoseWeakestDrawsMissiles) {
    // The leading numbers of a tie name the cells it leads to: 0,0 leads to 0,1, that one to 1,1,
    // and 1,1 back to 0,0. Both 0,1 and 2,2 also name 5,5, where nothing is set, and that must not
    // join them into one line.
    ElementsLayerData layer;
    layer.setElementData(0, 0, element("0001|l310", {0, 0}));
    layer.setElementData(0, 1, element("0101|0505|l210", {0, 1}));
    layer.setElementData(1, 1, element("0000|l210", {1, 1}));
    layer.setElementData(2, 2, element("0505|l610", {2, 2}));

    const TieLineData* ring = TieLineData::create(layer.getElement<TieData>(0, 0), &layer);
    // Following the links comes back to the start, so each tie has to be counted once and the walk
    // has to end.
    EXPECT_EQ(ring->getAllTies().size(), 3u);
    EXPECT_FALSE(ring->isBelongThisLine(2, 2));
    // The tie at 0,0 has l3 and the other two l2, so the missile must not go to the start of the
    // line. The lone tie with l6 offers no target at all.
    EXPECT_EQ(ring->getTargetForMissile(), layer.getElementData(0, 1));
    EXPECT_EQ(TieLineData::create(layer.getElement<TieData>(2, 2), &layer)->getTargetForMissile(), nullptr);
}

TEST_F(Elements, CollectorsTakeOnlyWhatFitsAndOnlyUntilTheyAreFull) {
    // Each row gives a target number, a piece each collector accepts for it, and one that both
    // refuse. The two can differ: for target 9 the blast candy is offered a balloon and the picnic
    // a lamp.
    const struct {
        int target;
        const char* forBlastCandy;
        const char* forPicnic;
        const char* forNeither;
    } cases[] = {
        {1, "101", "101", "e1101"},    {4, "501", "501", "401"},       {6, "e1201", "e1601", "l1e1201"},
        {7, "103", "103", "203"},      {8, "107", "107", "207"},       {9, "12", "c123b321", "w112"},
        {10, "l3127", "o124", "o024"}, {11, "l128", "l3127", "l2127"},
    };
    for (const auto& [target, forBlastCandy, forPicnic, forNeither] : cases) {
        // The target is padded to two digits because the codes have fixed places: target 4 gives
        // "n01t0425" and "n01w01h01t0415".
        auto* blast = element<BlastCandyData>(format("n01t%02d25", target));
        auto* picnic = element<PicnicData>(format("n01w01h01t%02d15", target));
        // The refused piece comes first, while there is still room, so the refusal is due to its
        // kind. It must not use up the single place either, or the next checks would fail.
        EXPECT_FALSE(blast->collect(element(forNeither)) || picnic->collect(element(forNeither))) << target;
        EXPECT_TRUE(blast->collect(element(forBlastCandy)) && blast->isActived()) << target;
        EXPECT_TRUE(picnic->collect(element(forPicnic)) && picnic->isFinished()) << target;
        // The same pieces that were just accepted are now refused, because one piece fills a
        // collector made with n01.
        EXPECT_FALSE(blast->collect(element(forBlastCandy)) || picnic->collect(element(forPicnic))) << target;
    }
    EXPECT_FALSE(element<BlastCandyData>("n01t0025")->canCollect(element("401")));
    EXPECT_FALSE(element<BlastCandyData>("n01t1425")->canCollect(element("0000|35")));

    auto* plane = element<PlaneData>("c00l02d1219");
    for (const char* code : {"101", "e1201", "l1201", "214", "201"}) plane->collect(element(code));
    EXPECT_FALSE(plane->willTakeOff());
    for (const char* code : {"201", "201"}) plane->collect(element(code));
    EXPECT_EQ(plane->getCurrentLevel(), 2);
}

TEST_F(Elements, AnIceStickLiesAlongItsRotation) {
    // The third digit turns the stick. In "011204" it is 1 and gives two cells in one row; in
    // "014204" it is 4, which is no usable rotation and leaves the stick without tiles.
    EXPECT_EQ(element<IceStickData>("011204")->getOccupiedTiles(), (Cells{{0, 0}, {0, 1}}));
    EXPECT_EQ(element<IceStickData>("022304")->getOccupiedTiles(), rectangleCells({0, 0}, 6, 2));
    EXPECT_EQ(element<IceStickData>("014204")->getOccupiedTiles(), Cells{});
}

TEST_F(Elements, AnUmbrellaNeedsAllColoursButWhite) {
    using enum ElementColor;
    auto* umbrella = element<UmbrellaData>("17");
    // Four of the five needed colours already make the umbrella a target, unlike the empty one in
    // the first table, and a colour it has cannot be filled again. White is accepted without
    // bringing it closer to full; Purple completes it.
    for (const ElementColor color : {Red, Yellow, Blue, Green}) umbrella->fillColor(color);
    EXPECT_EQ(umbrella->getCollectType(), Goods::Umbrella);
    EXPECT_FALSE(umbrella->canFillWithColor(Red));
    umbrella->fillColor(White);
    EXPECT_FALSE(umbrella->isFull());
    umbrella->fillColor(Purple);
    EXPECT_TRUE(umbrella->isFull());
}

TEST_F(Elements, AnOpenPuzzleTakesNoHitsAndCountsWithThreePiecesBack) {
    auto* puzzle = element<PuzzleData>("0101|38");
    puzzle->setPuzzleLevel(3);
    EXPECT_EQ(puzzle->getCollectType(), Goods::None);
    // open() returns the puzzle and takes effect inside this check, so the lines below see an open
    // one. Closed, it had "cb".
    EXPECT_EQ(abilitiesOf(puzzle->open()), "");
    EXPECT_EQ(puzzle->getCollectFrameName(), "Target/target_25.png");
    EXPECT_EQ(make<PuzzlePieceData>(1, 1, puzzle)->getFromPuzzle(), puzzle);
}

}  // namespace

}  // namespace game
