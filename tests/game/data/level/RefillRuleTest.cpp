/*
 * Samples the rule that picks special kinds for a refill. The rule comes either from a page
 * started with a drawn board, so that the board's contents count, or from a bare object filled
 * with rates by hand. Chances are judged by how often a kind comes up in many draws; budgets,
 * colours and the picture are compared exactly.
 */
#include "tests/support/game/RunTest.h"

namespace game {

namespace {

using Type = SpecialRepairType;

class RefillRule : public RunTest {
protected:
    SpecialRepairData& ruleOn(const std::string& board, const Refill& refill) {
        PageDrawing drawing = drawn(board);
        drawing.refill = refill;
        drawing.windowCols = 3;
        start(drawing);
        return *page().getSpecialRepairData();
    }

    static int percentOf(Type type, SpecialRepairData& rule, const ElementsLayerData* layer) {
        int count = 0;
        for (int i = 0; i < 5000; ++i) count += rule.randomSpecialType(layer) == type;
        // Rounds to the nearest ten percent, because the share of random draws is seldom exact:
        // 2930 hits give 3180 / 500 = 6, so 60.
        return (count + 250) / 500 * 10;
    }

    Refill refill;
};

TEST_F(RefillRule, TheChanceFollowsTheCountInTheWindow) {
    refill.chances = {{Type::RowStripe, 30, 2, 0, 60}};
    // The window is three columns wide, so the two dashes of the first board lie outside it and
    // none is counted. One dash in the window gives 30, and two reach the maximum.
    const std::pair<const char*, int> cases[] = {{"|*R--", 60}, {"-RR", 30}, {"-R-", 0}};
    for (const auto& [board, percent] : cases) {
        SpecialRepairData& rule = ruleOn(board, refill);
        EXPECT_EQ(percentOf(Type::RowStripe, rule, candies()), percent) << board;
    }
}

TEST_F(RefillRule, LaterKindsGetWhatIsLeftOfAHundred) {
    SpecialRepairData rule;
    rule.getAllRepairRates() = {{Type::Jelly, 80}, {Type::RowStripe, 80}};
    EXPECT_EQ(percentOf(Type::Jelly, rule, nullptr), 80);
    EXPECT_EQ(percentOf(Type::RowStripe, rule, nullptr), 20);

    const ElementsLayerData layer;
    EXPECT_EQ(percentOf(Type::None, rule, &layer), 100) << "a kind without a maximum is never made";
}

TEST_F(RefillRule, BudgetsAndFixedColoursRunOut) {
    refill.chances = {{Type::MatchaBottle, 100, 5, 0, 100}, {Type::Drink, 100, 5, 0, 100}};
    refill.drinks = 2;
    refill.firstColors = "YG";
    SpecialRepairData& rule = ruleOn("RGB", refill);
    // Both kinds have a chance of 100, so the first in the list wins until its budget is used up.
    for (const Type type : {Type::MatchaBottle, Type::Drink, Type::Drink, Type::None}) {
        EXPECT_EQ(rule.randomSpecialType(candies()), type);
    }

    std::vector<ElementColor> colors;
    // Each call must use up one colour and return false after the last, or this loop would not
    // end.
    for (ElementColor color{}; rule.useFixedColor(color);) colors.push_back(color);
    EXPECT_EQ(colors, (std::vector{ElementColor::Yellow, ElementColor::Green}));
}

TEST_F(RefillRule, ThePictureIsThatOfTheFirstKindWithARate) {
    SpecialRepairData rule;
    rule.getAllRepairMinRates() = {{Type::Bomb, 10}};
    EXPECT_EQ(rule.getDisplayFrameName(), "GameElement/bomb.png");
    // Bomb still has its minimum rate here, yet no picture is named: minimum rates count only
    // while there are no rates at all.
    rule.getAllRepairRates() = {{Type::Nut, 0}};
    EXPECT_EQ(rule.getDisplayFrameName(), "");

    rule.getAllRepairRates() = {{Type::Nut, 0}, {Type::Bottle, 20}, {Type::Drink, 50}};
    rule.setBottleColor(ElementColor::Blue);
    rule.setBottleLevel(2);
    EXPECT_EQ(rule.getDisplayFrameName(), "GameElement/Bottle/bottle_3_2.png");
}

}  // namespace

}  // namespace game
