/*
 * Chooses which special piece, if any, a refill brings, and which picture stands for the rule. One
 * roll runs through a fixed table of kinds, each taking a share as wide as its current weight.
 * Weights depend on how many pieces of the kind the window already holds, while two kinds also
 * have a budget that shrinks with each pick. Budgets and the list of fixed colours are used up as
 * they are drawn on, so the object carries state between calls.
 */
#include "game/data/level/SpecialRepairData.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "game/config/SpecialRepairCfg.h"
#include "game/data/level/ElementsLayerData.h"
#include "game/data/level/elements/CandyData.h"
#include "game/data/level/elements/CollectibleData.h"

namespace game {

namespace {

using Type = SpecialRepairType;

/// What a rule counts as being of one kind already, and how it shows that kind.
struct Kind {
    Type type;
    ElementType element;
    // Compared only for effect elements.
    EffectType effect;
    // Null for the bottle, whose frame depends on its colour and level.
    const char* frameName;
};

// The order counts: it sets which part of the roll a kind gets and which kind is shown first.
constexpr std::array kKinds{
    Kind{Type::Jelly, ElementType::Candy, EffectType::None, "GameLayer/Candys/jelly_1.png"},
    Kind{Type::Nut, ElementType::Nut, EffectType::None, "GameLayer/nut1.png"},
    Kind{Type::RowStripe, ElementType::Effect, EffectType::RowStripe, "GameElement/row.png"},
    Kind{Type::ColumnStripe, ElementType::Effect, EffectType::ColumnStripe, "GameElement/col.png"},
    Kind{Type::Bomb, ElementType::Effect, EffectType::Bomb, "GameElement/bomb.png"},
    Kind{Type::Missile, ElementType::Effect, EffectType::Missile, "GameElement/missile.png"},
    Kind{Type::SameColor, ElementType::Effect, EffectType::SameColor, "GameLayer/Candys/samecolor.png"},
    Kind{Type::WrappedJelly, ElementType::Candy, EffectType::None, "GameLayer/wrapper_2.png"},
    Kind{Type::DoubleWrappedJelly, ElementType::Candy, EffectType::None, "GameLayer/wrapper_2.png"},
    Kind{Type::Balloon, ElementType::Balloon, EffectType::None, "GameElement/balloon.png"},
    Kind{Type::Bottle, ElementType::Bottle, EffectType::None, nullptr},
    Kind{Type::Compass, ElementType::Compass, EffectType::None, "GameElement/Compass/compass.png"},
    Kind{Type::MatchaBottle, ElementType::MatchaBottle, EffectType::None,
         "GameElement/MatchaBottle/matchabottle_1.png"},
    Kind{Type::Drink, ElementType::Drink, EffectType::None, "GameElement/Drink/drink.png"},
};

bool isOfKind(const ElementData* element, const Kind& kind) {
    if (!element || element->getElementType() != kind.element) return false;
    // A candy counts only if it is jelly, so the jelly kind and both wrapped kinds arrive at the
    // same number.
    if (const auto* candy = elementCast<CandyData>(element)) return candy->isJelly();
    if (const auto* special = elementCast<EffectData>(element)) return special->getEffectType() == kind.effect;
    return true;
}

int countInWindow(const ElementsLayerData& layer, Type type) {
    // The result is used without a check, so the type must be in the table.
    const Kind& kind = *std::ranges::find(kKinds, type, &Kind::type);
    int count = 0;
    layer.forEachCurCell([&](int row, int col) { count += isOfKind(layer.getElementData(row, col), kind); });
    return count;
}

}  // namespace

SpecialRepairData::SpecialRepairData(const SpecialRepairCfg* cfg) {
    if (!cfg) return;
    rates = cfg->getAllRepairRates();
    minCounts = cfg->getAllRepairMinCount();
    maxCounts = cfg->getAllRepairMaxCount();
    minRates = cfg->getAllRepairMinRates();
    colors = cfg->getAllRepairColors();
    bottleLevel = cfg->getBottleLevel();
    bottleColor = cfg->getBottleColor();
    compassLevel = cfg->getCompassLevel();
    compassDirection = cfg->getCompassDirection();
    matchaBottleCount = cfg->getMatchaBottleCount();
    drinkCount = cfg->getDrinkCount();
}

int SpecialRepairData::getRepairRate(Type type) const { return valueOrEmpty(rates, type); }
int SpecialRepairData::getRepairMinCount(Type type) const { return valueOrEmpty(minCounts, type); }
int SpecialRepairData::getRepairMaxCount(Type type) const { return valueOrEmpty(maxCounts, type); }
int SpecialRepairData::getRepairMinRate(Type type) const { return valueOrEmpty(minRates, type); }

Type SpecialRepairData::randomSpecialType(const ElementsLayerData* layer) {
    // With rates of 10 for jelly and 5 for nuts, a roll of 12 drops to 2 and then to -3, which
    // picks the nut. Rolls 0 to 9 give jelly, and 15 or more passes on to later kinds.
    int roll = rng::between(0, 99);
    for (const Kind& kind : kKinds) {
        int* budget = budgetOf(kind.type);
        // A spent kind takes no share, so the kinds after it move down to lower rolls.
        if (budget && *budget < 1) continue;
        roll -= weightOf(kind.type, layer);
        if (roll >= 0) continue;
        if (budget) --*budget;
        return kind.type;
    }
    // Reached when the weights add up to no more than the roll.
    return Type::None;
}

int SpecialRepairData::weightOf(Type type, const ElementsLayerData* layer) const {
    // Without a layer there is nothing to count, so limits are ignored and the plain rate applies.
    if (!layer) return getRepairRate(type);
    const int maxCount = getRepairMaxCount(type);
    if (maxCount <= 0) return 0;  // Most kinds end here, which spares each new candy a count of the board.
    const int count = countInWindow(*layer, type);
    if (count >= maxCount) return 0;
    // With a minimum of 2 and a maximum of 5, counts up to 2 use the minimum rate, 3 and 4 the
    // normal one, and 5 gives no more.
    return count > getRepairMinCount(type) ? getRepairRate(type) : getRepairMinRate(type);
}

// Null means that the kind has no budget and can be picked without limit.
int* SpecialRepairData::budgetOf(Type type) {
    if (type == Type::MatchaBottle) return &matchaBottleCount;
    return type == Type::Drink ? &drinkCount : nullptr;
}

// Hands out the fixed colours in order, each entry once. When they run out, the caller's colour is
// left as it was.
bool SpecialRepairData::useFixedColor(ElementColor& color) {
    if (nextColor >= colors.size()) return false;
    color = colors[nextColor++];
    return true;
}

std::string SpecialRepairData::getDisplayFrameName() const {
    // Falls back on the minimum rates only if the rule has no normal rates at all.
    const Table& shown = rates.empty() ? minRates : rates;
    for (const Kind& kind : kKinds) {
        if (valueOrEmpty(shown, kind.type) <= 0) continue;
        return kind.type == Type::Bottle ? BottleData::getFrameName(bottleColor, bottleLevel) : kind.frameName;
    }
    // Empty when no kind has a rate above zero.
    return {};
}

}  // namespace game
