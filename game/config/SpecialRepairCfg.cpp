/*
 * Holds a refill rule, reads it from a record, copies it, compares it and writes it back. The rule
 * has four tables by type of special piece, a list of colours in their stored order, and a few
 * plain settings. Writing drops table values that are not above 0, so a rule that is read back may
 * have fewer entries than the one that was written.
 */
#include "game/config/SpecialRepairCfg.h"

#include <algorithm>

#include "game/config/CfgValue.h"

namespace game {

namespace {

using PerType = SpecialRepairCfg::PerType;

PerType readPerType(CfgValue table) {
    PerType values;
    for (const auto& [key, value] : table.entries()) {
        // A key without a leading number is skipped. If two keys give the same type, emplace keeps
        // the first.
        if (const auto type = leadingNumber(key)) values.emplace(SpecialRepairType{*type}, value.number());
    }
    return values;
}

VLDictionary* writePositive(const PerType& values) {
    CfgWriter out;
    for (const auto& [type, value] : values) {
        if (value > 0) out.decimal(CfgWriter::key(type), value);
    }
    return out.doneOrNullIfEmpty();
}

bool anyPositive(const PerType& values) {
    return std::ranges::any_of(values, [](const auto& entry) { return entry.second > 0; });
}

}  // namespace

SpecialRepairCfg::SpecialRepairCfg(VLDictionary* record) {
    const CfgValue in(record);
    rates = readPerType(in[kCfgKeySpecialRepairRepairRates]);
    maxCounts = readPerType(in[kCfgKeySpecialRepairRepairMaxCount]);
    minCounts = readPerType(in[kCfgKeySpecialRepairRepairMinCount]);
    minRates = readPerType(in[kCfgKeySpecialRepairRepairMinRates]);
    for (const CfgValue color : in[kCfgKeySpecialRepairRepairColors].items()) {
        colors.push_back(color.number<ElementColor>());
    }
    in[kCfgKeySpecialRepairBottleLevel].over(bottleLevel);
    in[kCfgKeySpecialRepairBottleColor].over(bottleColor);
    in[kCfgKeySpecialRepairCompassLevel].over(compassLevel);
    in[kCfgKeySpecialRepairCompassDirection].over(compassDirection);
    in[kCfgKeySpecialRepairMatchaBottleLevel].over(matchaBottleCount);
    in[kCfgKeySpecialRepairDrinkCount].over(drinkCount);
}

// A null rule gives a new one with the default values, because copyFromCfg then changes nothing.
SpecialRepairCfg* SpecialRepairCfg::createWithCfg(const SpecialRepairCfg* other) {
    auto* copy = make<SpecialRepairCfg>();
    copy->initWithCfg(other);
    return copy;
}

void SpecialRepairCfg::copyFromCfg(const SpecialRepairCfg* other) {
    if (other) *this = *other;
}

// Counts do not matter here: a rule with only a maximum count above 0 is empty, though
// createCfgDic still writes it.
bool SpecialRepairCfg::isEmpty() const { return !anyPositive(minRates) && !anyPositive(rates) && colors.empty(); }

bool SpecialRepairCfg::isSame(const SpecialRepairCfg* other) const {
    using std::ranges::includes;
    // The rates must match exactly, but the other three tables need only contain the other rule's
    // entries, so it matters which rule is asked: minRates of {1: 50, 2: 30} include {1: 50}, but
    // not the reverse. The includes algorithm needs sorted input, which std::map provides.
    return other && rates == other->rates && includes(minRates, other->minRates) &&
           includes(minCounts, other->minCounts) && includes(maxCounts, other->maxCounts) &&
           bottleLevel == other->bottleLevel && bottleColor == other->bottleColor &&
           compassLevel == other->compassLevel && compassDirection == other->compassDirection;
}

VLDictionary* SpecialRepairCfg::createCfgDic() const {
    CfgWriter out;
    out.record(kCfgKeySpecialRepairRepairRates, writePositive(rates))
        .record(kCfgKeySpecialRepairRepairMaxCount, writePositive(maxCounts))
        .record(kCfgKeySpecialRepairRepairMinCount, writePositive(minCounts))
        .record(kCfgKeySpecialRepairRepairMinRates, writePositive(minRates));
    if (!colors.empty()) {
        std::vector<int> numbers;
        for (const ElementColor color : colors) numbers.push_back(static_cast<int>(color));
        out.numbers(kCfgKeySpecialRepairRepairColors, numbers);
    }
    // This test must come before the plain settings below. They are written whatever their value,
    // so after them the record would never be empty.
    if (!out.doneOrNullIfEmpty()) return nullptr;
    return out.number(kCfgKeySpecialRepairBottleLevel, bottleLevel)
        .number(kCfgKeySpecialRepairBottleColor, bottleColor)
        .number(kCfgKeySpecialRepairCompassLevel, compassLevel)
        .number(kCfgKeySpecialRepairCompassDirection, compassDirection)
        .number(kCfgKeySpecialRepairMatchaBottleLevel, matchaBottleCount)
        .number(kCfgKeySpecialRepairDrinkCount, drinkCount)
        .done();
}

}  // namespace game
